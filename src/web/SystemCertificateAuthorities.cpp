#include "SystemCertificateAuthorities.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStringList>
#include <QTimer>
#include <optional>

namespace {
// Decoding time per turn of the event loop: well below what a user notices as a stall.
constexpr qint64 decodingPerTurnNs = 4 * 1000 * 1000;

// Where the systems' CA bundles lie, OpenSSL's own default on Debian first. Linking OpenSSL only to ask it
// would load libcrypto at start-up, 1.5 MiB before the first request needs it.
const QStringList usualBundlePaths = {
    QStringLiteral("/usr/lib/ssl/cert.pem"),
    QStringLiteral("/etc/ssl/certs/ca-certificates.crt"),
    QStringLiteral("/etc/pki/tls/certs/ca-bundle.crt"),
    QStringLiteral("/etc/ssl/ca-bundle.pem"),
    QStringLiteral("/etc/ssl/cert.pem"),
};

const QByteArray beginLine = "-----BEGIN CERTIFICATE-----";
const QByteArray endLine = "-----END CERTIFICATE-----";

// Read once per process, on the main thread.
std::optional<QList<QSslCertificate>> &processWideCertificates() {
    static std::optional<QList<QSslCertificate>> certificates;
    return certificates;
}
} // namespace

QString systemCertificateBundlePath() {
    const QString fromEnvironment = qEnvironmentVariable("SSL_CERT_FILE");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    for (const QString &candidate : usualBundlePaths) {
        if (QFile::exists(candidate))
            return candidate;
    }
    return QString();
}

QList<QByteArray> pemCertificateBlocks(const QByteArray &bundle) {
    QList<QByteArray> found;
    qsizetype from = 0;
    while (true) {
        const qsizetype begin = bundle.indexOf(beginLine, from);
        if (begin < 0)
            break;
        const qsizetype end = bundle.indexOf(endLine, begin + beginLine.size());
        if (end < 0)
            break;
        from = end + endLine.size();
        found.append(bundle.mid(begin, from - begin));
    }
    return found;
}

SystemCertificateAuthorities::SystemCertificateAuthorities(QObject *parent)
    : QObject(parent) {}

void SystemCertificateAuthorities::load() {
    if (reading)
        return;
    reading = true;
    if (processWideCertificates()) {
        QTimer::singleShot(0, this, [this] { finish(*processWideCertificates()); });
        return;
    }
    QFile bundle(systemCertificateBundlePath());
    if (bundle.open(QIODevice::ReadOnly))
        blocks = pemCertificateBlocks(bundle.readAll());
    // Loading the TLS library takes a few milliseconds of its own: a turn of its own, before the first
    // turn of decoding, so that the two do not add up to one stall.
    QTimer::singleShot(0, this, [this] {
        QSslSocket::supportsSsl();
        QTimer::singleShot(0, this, &SystemCertificateAuthorities::decodeSomeBlocks);
    });
}

bool SystemCertificateAuthorities::isLoaded() const {
    return done;
}

QList<QSslCertificate> SystemCertificateAuthorities::certificates() const {
    return isLoaded() ? *processWideCertificates() : QList<QSslCertificate>();
}

void SystemCertificateAuthorities::decodeSomeBlocks() {
    QElapsedTimer turn;
    turn.start();
    while (nextBlock < blocks.size() && turn.nsecsElapsed() < decodingPerTurnNs) {
        const QSslCertificate certificate(blocks.at(nextBlock++), QSsl::Pem);
        if (!certificate.isNull())
            decoded.append(certificate);
    }
    if (nextBlock < blocks.size()) {
        QTimer::singleShot(0, this, &SystemCertificateAuthorities::decodeSomeBlocks);
        return;
    }
    finish(decoded.isEmpty() ? QSslConfiguration::systemCaCertificates() : decoded);
}

void SystemCertificateAuthorities::finish(const QList<QSslCertificate> &certificates) {
    // Another client of the process may have finished first; both read the same file.
    if (!processWideCertificates())
        processWideCertificates() = certificates;
    blocks.clear();
    nextBlock = 0;
    decoded.clear();
    done = true;
    Q_EMIT loaded();
}
