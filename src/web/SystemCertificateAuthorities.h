#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>

// The file of CA certificates that OpenSSL itself trusts by default: $SSL_CERT_FILE when set, else the
// first of the usual bundles that exists (on Debian /usr/lib/ssl/cert.pem, the system's ca-certificates
// bundle); empty when there is none.
QString systemCertificateBundlePath();

// The PEM certificate blocks of a bundle, each from its BEGIN line to its END line, in order; text
// around them and a block cut short are left out.
QList<QByteArray> pemCertificateBlocks(const QByteArray &bundle);

// The system's CA certificates, read once per process without holding up the event loop: decoding the
// whole bundle takes over 100 ms, so its certificates are decoded a few milliseconds' worth per turn of
// the loop. Without a readable bundle, Qt's own reading of the system store is used, in one go.
//
// Needed only when certificates are trusted in addition to the system's: otherwise the TLS backend looks
// the system's certificates up itself as it needs them, and that is lost once a CA list is given.
class SystemCertificateAuthorities : public QObject {
    Q_OBJECT

public:
    explicit SystemCertificateAuthorities(QObject *parent = nullptr);

    // Starts reading, unless read already or under way; loaded() follows, never from within this call.
    void load();
    bool isLoaded() const;
    // Empty until loaded.
    QList<QSslCertificate> certificates() const;

Q_SIGNALS:
    void loaded();

private:
    void decodeSomeBlocks();
    void finish(const QList<QSslCertificate> &certificates);

    bool reading = false;
    bool done = false;
    QList<QByteArray> blocks;
    qsizetype nextBlock = 0;
    QList<QSslCertificate> decoded;
};
