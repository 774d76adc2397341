#pragma once

#include "SelfSignedCertificate.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <optional>

class QSslServer;

// A stand-in for the maker's account web service: HTTPS on a loopback port chosen at start, with a key
// and self-signed certificate made fresh at every start, serving the five endpoints over an in-memory
// store. Used in-process by the demo and the tests; it can be told to misbehave and records every
// request path it received. Connections stay open for further requests, as HTTP/1.1 servers keep them,
// unless the client asks to close, or the service is told to close every connection after its answer or
// idle ones after a while (closeIdleConnectionsAfter).
class StandinAccountService : public QObject {
    Q_OBJECT

public:
    // An account record, as "getAccounts/" answers it (the eleven text members).
    struct Account {
        QString accountLogin; // "AccountLogin"
        QString password;     // "Password"
        QString guestPassword;
        QString email;
        QString name;
        QString address1;
        QString address2;
        QString city;
        QString state;
        QString country;
        QString zipCode;
    };

    struct RegisteredHub {
        QString accountId;
        QString macAddress;
        QString name;
    };

    enum class Misbehaviour {
        None,
        AnswerLate,         // answers correctly after answerDelay
        CloseWithoutAnswer, // closes the connection once the request has arrived
        FixedBody,          // answers every request with fixedBody (status 200)
        NeverAnswer,        // keeps the connection open and says nothing
        Redirect,           // answers every request with the redirect status and location, and fixedBody
        CloseMidAnswer,     // sends part of the FixedBody answer (see setAnswerCut), then closes
        EndlessBody,        // answers 200 with a JSON array that never ends, as fast as the client reads
        EndlessHead,        // answers "HTTP/1.1 200 OK" and then header lines without end, as fast as read
        OversizedHead,      // answers correctly, with 1 MiB of extra header lines before the body
        LoneSurrogateId,    // answers correctly, but every "Id" is "\ud800", an escape that is no text
        NegativeLength,     // answers correctly, but says "Content-Length: -1" and then closes
        // Answers fixedBody (status 200) without a length, so that the end of the connection ends it: all of
        // it, or the first bytes that setAnswerCut gives. EndsWithCloseNotify then closes with TLS's
        // close_notify, EndsWithBareClose closes the TCP connection without it, as anyone on the path can.
        EndsWithCloseNotify,
        EndsWithBareClose,
        // The idle close (closeIdleConnectionsAfter) and the next request cross: a request that arrives on a
        // connection idle for that long or longer is met by the close, without an answer.
        IdleCloseMeetsRequest,
        EndlessChunks, // answers 200 chunked with one-byte chunks of 1,000-byte extensions, as fast as read
        // Answers every request with fixedAnswer as it is, head and all, and keeps the connection open.
        FixedAnswer,
    };

    explicit StandinAccountService(QObject *parent = nullptr);
    ~StandinAccountService() override;

    // What the certificate made at the next start is made out to: unless changed, IP:127.0.0.1 and
    // DNS:localhost in its subjectAltName and a common name of its own.
    void setCertificateIdentity(const CertificateIdentity &identity);
    // Where the next start listens: 127.0.0.1 unless changed (::1 for IPv6).
    void setListenAddress(const QHostAddress &address);

    // Listens at a free port; false when the key, certificate or socket could not be made.
    bool start();
    quint16 port() const;
    // "https://127.0.0.1:<port>/GrilloraAPI/RestServiceImpl.svc/", with the address listened on.
    QString baseURL() const;
    QSslCertificate certificate() const;
    // The certificate in PEM, written to a private temporary folder at start (for curl and other clients).
    QString certificatePath() const;

    // Seeding. Returns the new account's "Id".
    QString addAccount(const Account &account);
    std::optional<Account> account(const QString &id) const;
    QList<RegisteredHub> registeredHubs() const;
    // The version "GetLatestFirmware/<major>" answers with, for instance "10.5".
    void setLatestFirmware(int major, const QString &version);

    void misbehave(Misbehaviour misbehaviour);
    void setAnswerDelay(std::chrono::milliseconds delay);
    void setFixedBody(const QByteArray &body);
    // What FixedAnswer sends for every request.
    void setFixedAnswer(const QByteArray &answer);
    // 302 and no location unless set.
    void setRedirect(int status, const QByteArray &location);
    // How much of its answer CloseMidAnswer sends: the first bytes, or when negative all but the last.
    void setAnswerCut(qsizetype bytes);
    // True unless changed: connections are kept open after an answer.
    void setKeepsConnectionsOpen(bool keep);
    // Closes every open connection that is not in the middle of a request, as services do with idle
    // keep-alive connections; the close is handed to the system before it returns.
    void closeIdleConnections();
    // Closes a kept-alive connection once it has been idle (its answer written, no request since) for
    // after, as services do; zero, the default, keeps idle connections open.
    void closeIdleConnectionsAfter(std::chrono::milliseconds after);
    // TLS connections accepted since start.
    int connectionsAccepted() const;
    // TLS connections open now (closed by either side once they are gone).
    int openConnections() const;
    // Bytes of answers written to connections since start, as far as TLS has handed them to the system.
    qint64 answerBytesWritten() const;

    // Every request path received (as sent: still percent-encoded), in order of arrival.
    QStringList receivedPaths() const;
    void clearReceivedPaths();
    // The head (request line and header lines) of the last request received, as sent.
    QByteArray lastRequestHead() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
