#include "ServiceConnections.h"

#include "ReplyDecoding.h"
#include "ResponseReading.h"

#include <QSslSocket>
#include <QTimer>
#include <memory>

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
};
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

    // Ends the exchange once: hands the connection back or drops it, then calls the handler.
    const auto end = [this, exchange, origin](const std::optional<QByteArray> &body) {
        if (!exchange->done)
            return;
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
        const Done handler = std::move(exchange->done);
        exchange->deleteLater();
        handler(body);
    };
    const auto answered = [exchange, end]() {
        const ResponseReader &reader = exchange->reader;
        if (reader.state() == ResponseReader::State::Failed)
            end(std::nullopt);
        else if (reader.state() == ResponseReader::State::Complete)
            end(isRedirectStatus(reader.status()) ? std::nullopt : std::optional<QByteArray>(reader.body()));
    };

    QObject::connect(socket, &QIODevice::readyRead, exchange, [exchange, answered]() {
        // Everything that has arrived, so that nothing waits for a readyRead that will not come again;
        // the reader fails as soon as a limit is passed, and the connection is then dropped.
        exchange->reader.take(exchange->socket->readAll());
        answered();
    });
    // A connection that ends (closed by the service, refused, a TLS failure) ends the answer with it.
    QObject::connect(socket, &QAbstractSocket::errorOccurred, exchange, [exchange, answered]() {
        exchange->reader.take(exchange->socket->readAll());
        exchange->reader.connectionEnded();
        answered();
    });
    QObject::connect(socket, &QAbstractSocket::disconnected, exchange, [exchange, answered]() {
        exchange->reader.take(exchange->socket->readAll());
        exchange->reader.connectionEnded();
        answered();
    });

    exchange->deadline.setSingleShot(true);
    QObject::connect(&exchange->deadline, &QTimer::timeout, exchange, [end]() { end(std::nullopt); });
    exchange->deadline.start(timeout);

    if (isNew) {
        QObject::connect(socket, &QSslSocket::encrypted, exchange,
                         [socket, request]() { socket->write(request); });
        socket->connectToHostEncrypted(url.host(), quint16(url.port(httpsPort)));
    } else {
        socket->write(request);
    }
}

QSslSocket *ServiceConnections::waitingConnection(const QString &origin) {
    QList<QSslSocket *> &sockets = waiting[origin];
    while (!sockets.isEmpty()) {
        QSslSocket *socket = sockets.takeLast();
        socket->disconnect(this);
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0)
            return socket;
        socket->abort();
        socket->deleteLater();
    }
    return nullptr;
}

// A waiting connection that the service closes, or that receives bytes no request asked for, is dropped.
void ServiceConnections::keepWaiting(const QString &origin, QSslSocket *socket) {
    socket->setParent(this);
    waiting[origin].append(socket);
    const auto drop = [this, origin, socket]() {
        waiting[origin].removeOne(socket);
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    };
    QObject::connect(socket, &QIODevice::readyRead, this, drop);
    QObject::connect(socket, &QAbstractSocket::disconnected, this, drop);
    QObject::connect(socket, &QAbstractSocket::errorOccurred, this, drop);
}
