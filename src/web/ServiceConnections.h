#pragma once

#include "RequestFailure.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class QSslSocket;

// The client's TLS connections to the service and the GETs sent over them, on the thread that owns it.
// A new connection carries a request only once its certificate has passed Qt's checks and names its host
// by the rule of CertificateHostName.h.
// A connection whose answer ended cleanly waits for the next request to its host, for a short while; any
// other ends with its request. A request is written once: when its connection ends before the whole answer
// has come, it is a failed request and is not sent again, since the service may already have acted on it.
// So that a request is not written to a connection the service is closing, a waiting connection is not
// used once it has been idle longer than idleReuseLimit, or once anything (bytes, the end of its stream)
// has arrived on it.
class ServiceConnections : public QObject {
    Q_OBJECT

public:
    // The body, or std::nullopt when the request failed before a whole answer came, when the answer
    // broke a limit (see ResponseReading.h), or when it is a redirect.
    using Done = std::function<void(const std::optional<QByteArray> &body)>;

    // Well under the idle time after which services commonly close a kept-alive connection (5 s and more).
    static constexpr std::chrono::milliseconds idleReuseLimit{2000};

    // Exchanges still out when it goes end without their handlers; its connections are dropped with it.
    using QObject::QObject;

    // Sends "GET" for url over a waiting connection to its host or a new one made with tls, and calls done
    // once, later, from the event loop (never from inside a socket's signal), unless this object goes
    // first. The request gives up after timeout in all.
    void get(const QUrl &url, const QSslConfiguration &tls, std::chrono::milliseconds timeout, Done done);

    // The last request that failed, with why and when (recorded before its handler runs); an answer with an
    // HTTP error status counts, though its body is still handed on. None before the first failure.
    const std::optional<RequestFailure> &lastFailure() const { return lastFailure_; }
    // A failure found above the connection (an answer the client could not use, a request not sent).
    void recordFailure(RequestFailure::Cause cause, int statusCode = 0);

private:
    struct Waiting {
        QSslSocket *socket;
        QElapsedTimer idleSince;
    };

    QSslSocket *waitingConnection(const QString &origin);
    void keepWaiting(const QString &origin, QSslSocket *socket);
    void drop(const QString &origin, QSslSocket *socket);

    QHash<QString, QList<Waiting>> waiting;
    std::optional<RequestFailure> lastFailure_;
};

// "GET <path> HTTP/1.1", then "Host:" and nothing else: the request's bytes on the wire.
QByteArray getRequest(const QUrl &url);
