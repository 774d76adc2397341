#include "ServiceConnections.h"

#include "CertificateHostName.h"
#include "ReplyDecoding.h"
#include "ResponseReading.h"

#include <QSslSocket>
#include <QTimer>
#include <cerrno>
#include <sys/socket.h>

namespace {
constexpr int httpsPort = 443;

QString originOf(const QUrl &url) {
    return url.host(QUrl::FullyEncoded) + QLatin1Char(':') + QString::number(url.port(httpsPort));
}

// One GET on one connection, from the moment it is written to the end of its answer.
class Exchange : public QObject {
public:
    Exchange(QSslSocket *socket, ServiceConnections::Done done, QObject *parent)
        : QObject(parent)
        , socket(socket)
        , done(std::move(done)) {}

    QSslSocket *socket;
    ResponseReader reader;
    ServiceConnections::Done done;
    QTimer deadline;
    // The service sent TLS's close_notify: the connection's end is its own, not a cut.
    bool closeNotified = false;
    // Why the exchange fails, once known (the socket's error, the handshake's certificate errors).
    std::optional<RequestFailure::Cause> failure;
    QList<QSslError> certificateErrors;
};

RequestFailure::Cause causeOfSocketError(QAbstractSocket::SocketError error,
                                         const QList<QSslError> &tlsErrors) {
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return RequestFailure::Cause::NameNotFound;
    case QAbstractSocket::ConnectionRefusedError:
        return RequestFailure::Cause::ConnectionRefused;
    case QAbstractSocket::SocketTimeoutError:
        return RequestFailure::Cause::TimedOut;
    case QAbstractSocket::SslHandshakeFailedError:
        return RequestFailure::certificateCause(tlsErrors);
    default:
        return RequestFailure::Cause::ConnectionEnded;
    }
}

// Nothing has arrived on the idle connection, not even the end of its stream: neither in the socket's
// buffers nor in the system's, where it waits until the event loop next looks.
bool isQuiet(QSslSocket *socket) {
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesAvailable() > 0 ||
        socket->encryptedBytesAvailable() > 0)
        return false;
    char byte = 0;
    const ssize_t peeked = ::recv(int(socket->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}
} // namespace

QByteArray getRequest(const QUrl &url) {
    QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port(httpsPort) != httpsPort)
        host += ':' + QByteArray::number(url.port());
    return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
}

void ServiceConnections::get(const QUrl &url, const QSslConfiguration &tls, std::chrono::milliseconds timeout,
                             Done done) {
    const QString origin = originOf(url);
    QSslSocket *socket = waitingConnection(origin);
    const bool isNew = socket == nullptr;
    if (isNew) {
        socket = new QSslSocket(this);
        socket->setSslConfiguration(tls);
    }
    auto *exchange = new Exchange(socket, std::move(done), this);
    socket->setParent(exchange);
    const QByteArray request = getRequest(url);

    // Ends the exchange once: hands the connection back or drops it. The handler runs from the event loop
    // once the signal that ended the exchange has returned: it may hold a modal alert, whose event loop can
    // close and delete the socket, and the socket's own code goes on after its signal.
    const auto end = [this, exchange, origin](const std::optional<QByteArray> &body) {
        if (!exchange->done)
            return;
        const int status =
            exchange->reader.state() == ResponseReader::State::Complete ? exchange->reader.status() : 0;
        if (!body || status >= 400) {
            const RequestFailure::Cause cause =
                status >= 400
                    ? RequestFailure::Cause::ErrorStatus
                    : exchange->failure.value_or(exchange->reader.state() == ResponseReader::State::Reading
                                                     ? RequestFailure::Cause::ConnectionEnded
                                                     : RequestFailure::Cause::AnswerUnreadable);
            recordFailure(cause, status);
        }
        exchange->deadline.stop();
        QSslSocket *socket = exchange->socket;
        socket->disconnect(exchange);
        if (exchange->reader.connectionReusable() && socket->bytesAvailable() == 0 &&
            socket->state() == QAbstractSocket::ConnectedState) {
            keepWaiting(origin, socket);
        } else {
            socket->abort();
            socket->deleteLater();
        }
        Done handler = std::move(exchange->done);
        exchange->done = nullptr;
        exchange->deleteLater();
        QMetaObject::invokeMethod(
            this, [handler = std::move(handler), body]() { handler(body); }, Qt::QueuedConnection);
    };
    const auto answered = [exchange, end]() {
        const ResponseReader &reader = exchange->reader;
        if (reader.state() == ResponseReader::State::Failed)
            end(std::nullopt);
        else if (reader.state() == ResponseReader::State::Complete)
            end(isRedirectStatus(reader.status()) ? std::nullopt : std::optional<QByteArray>(reader.body()));
    };
    // A connection that ends (closed by the service, refused, cut, a TLS failure) ends the answer with it.
    const auto ended = [exchange, answered]() {
        exchange->reader.take(exchange->socket->readAll());
        exchange->reader.connectionEnded(exchange->closeNotified ? ConnectionEnd::Closed
                                                                 : ConnectionEnd::Cut);
        answered();
    };

    QObject::connect(socket, &QIODevice::readyRead, exchange, [exchange, answered]() {
        // Everything that has arrived, so that nothing waits for a readyRead that will not come again;
        // the reader fails as soon as a limit is passed, and the connection is then dropped.
        exchange->reader.take(exchange->socket->readAll());
        answered();
    });
    QObject::connect(socket, &QSslSocket::alertReceived, exchange,
                     [exchange](QSsl::AlertLevel, QSsl::AlertType type, const QString &) {
                         if (type == QSsl::AlertType::CloseNotify)
                             exchange->closeNotified = true;
                     });
    QObject::connect(socket, &QSslSocket::sslErrors, exchange,
                     [exchange](const QList<QSslError> &errors) { exchange->certificateErrors = errors; });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, exchange,
                     [exchange](QAbstractSocket::SocketError error) {
                         if (!exchange->failure)
                             exchange->failure = causeOfSocketError(error, exchange->certificateErrors);
                     });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, exchange, ended);
    QObject::connect(socket, &QAbstractSocket::disconnected, exchange, ended);

    exchange->deadline.setSingleShot(true);
    QObject::connect(&exchange->deadline, &QTimer::timeout, exchange, [exchange, end]() {
        exchange->failure = RequestFailure::Cause::TimedOut;
        end(std::nullopt);
    });
    exchange->deadline.start(timeout);

    if (isNew) {
        // Qt has checked the chain, and the host name its own way, which takes the common name even when
        // the subject alternative names name other hosts. A certificate refused here fails the request as
        // an untrusted one does: nothing of the request is written, nothing that came is read, and the
        // connection is dropped from the event loop, once the socket's TLS code has left its signal.
        QObject::connect(socket, &QSslSocket::encrypted, exchange,
                         [socket, exchange, request, end, host = url.host()]() {
                             if (certificateMatchesHost(socket->peerCertificate(), host)) {
                                 socket->write(request);
                                 return;
                             }
                             socket->disconnect(exchange);
                             QMetaObject::invokeMethod(
                                 exchange, [end]() { end(std::nullopt); }, Qt::QueuedConnection);
                         });
        socket->connectToHostEncrypted(url.host(), quint16(url.port(httpsPort)));
    } else {
        socket->write(request);
    }
}

QSslSocket *ServiceConnections::waitingConnection(const QString &origin) {
    QList<Waiting> &connections = waiting[origin];
    while (!connections.isEmpty()) {
        const Waiting last = connections.takeLast();
        last.socket->disconnect(this);
        if (!last.idleSince.hasExpired(idleReuseLimit.count()) && isQuiet(last.socket))
            return last.socket;
        last.socket->abort();
        last.socket->deleteLater();
    }
    return nullptr;
}

// A waiting connection that the service closes, or that receives bytes no request asked for, is dropped.
void ServiceConnections::keepWaiting(const QString &origin, QSslSocket *socket) {
    socket->setParent(this);
    Waiting connection{socket, {}};
    connection.idleSince.start();
    waiting[origin].append(connection);
    const auto dropIt = [this, origin, socket]() { drop(origin, socket); };
    QObject::connect(socket, &QIODevice::readyRead, this, dropIt);
    QObject::connect(socket, &QAbstractSocket::disconnected, this, dropIt);
    QObject::connect(socket, &QAbstractSocket::errorOccurred, this, dropIt);
}

void ServiceConnections::drop(const QString &origin, QSslSocket *socket) {
    QList<Waiting> &connections = waiting[origin];
    connections.removeIf([socket](const Waiting &each) { return each.socket == socket; });
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void ServiceConnections::recordFailure(RequestFailure::Cause cause, int statusCode) {
    const quint64 number = lastFailure_ ? lastFailure_->number + 1 : 1;
    lastFailure_ = RequestFailure{cause, statusCode, QDateTime::currentDateTime(), number};
}
