/*
 * Runs an HTTPS server on the Qt event loop that answers requests from an in-memory store, or with
 * the chosen misbehaviour. A new connection goes to serve, which attaches a ConnectionState to the
 * socket; readRequests cuts request heads out of its buffer, and answer writes the response or
 * starts a fault. The answering flag ties these together: while it is set, nothing more is read
 * from that connection. The certificate identity and listen address are read at start, while the
 * answer settings are read as requests are handled, so they can be changed while the service runs.
 */
#include "StandinAccountService.h"

#include "AccountStore.h"
#include "HttpMessages.h"
#include "SelfSignedCertificate.h"
#include "ServiceEndpoints.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>
#include <algorithm>

namespace {
// A head larger than this is not a request of the service's clients.
constexpr qsizetype maximumHeadSize = 64 * 1024;

// What arrived on one connection and is not answered yet. Requests are answered one at a time, in order;
// while an answer is held back (AnswerLate, NeverAnswer) the next ones wait.
struct ConnectionState : QObject {
    using QObject::QObject;
    // Bytes taken from the socket but not yet cut into requests; it may hold several requests or
    // part of one.
    QByteArray received;
    // Set while an answer is pending, and left set for good once the connection is to close or to
    // stay silent.
    bool answering = false;
    // Since the last answer went out, while no request has come.
    QElapsedTimer idleSince;
    // Runs only between a kept-open answer and the next bytes, and only when idleCloseAfter is
    // above zero.
    QTimer idleClose;
    // The request that arrived met the idle close (IdleCloseMeetsRequest).
    bool metIdleClose = false;
};

// A piece of the endless JSON array, the first after the response head.
constexpr qsizetype endlessBodyPieceSize = 64 * 1024;

// 32,768 times "0,", so 65,536 bytes; pieces sent one after another continue the same array.
QByteArray endlessBodyPiece() {
    return QByteArray("0,").repeated(endlessBodyPieceSize / 2);
}

// One line of the endless head, and the extra lines of the oversized one.
QByteArray fillerHeaderLines(qsizetype size) {
    // A line is 112 bytes long and the count is rounded up: 65,536 bytes asked for give 586 lines,
    // or 65,632 bytes.
    const QByteArray line = "X-Filler: " + QByteArray(100, 'a') + "\r\n";
    return line.repeated((size + line.size() - 1) / line.size());
}

// The answer as a service sends it that writes every "Id" as a lone surrogate.
QByteArray withLoneSurrogateIds(const QByteArray &jsonBody) {
    QString body = QString::fromUtf8(jsonBody);
    body.replace(QRegularExpression(QStringLiteral(R"("Id":"[^"]*")")), QStringLiteral(R"("Id":"\ud800")"));
    return body.toUtf8();
}

// Of a 200-byte answer, a cut of 50 sends the first 50 bytes, -50 the first 150, and 0 or -300
// nothing; a cut of 200 or more sends it whole.
QByteArray cutAnswer(const QByteArray &answer, qsizetype cut) {
    return cut >= 0 ? answer.left(cut) : answer.left(std::max<qsizetype>(0, answer.size() + cut));
}

// One-byte chunks, each with a chunk extension of 1,000 bytes.
QByteArray endlessChunksPiece() {
    // A chunk takes 1,005 bytes to carry one byte of body, so a piece is 65 whole chunks: 65,325
    // bytes for 65 bytes of body.
    const QByteArray chunk = "1;e=" + QByteArray(996, 'a') + "\r\nx\r\n";
    return chunk.repeated(endlessBodyPieceSize / chunk.size());
}

// Sends close_notify and closes the connection, both handed to the system before it returns.
void closeAtOnce(QSslSocket *socket) {
    // The disconnected signal may come from within this call; serve answers it with deleteLater,
    // so the socket is still valid for the flush.
    socket->disconnectFromHost();
    socket->flush();
}

// Closes the TCP connection without TLS's close_notify once the bytes written so far are out.
void closeBarelyOnceWritten(QSslSocket *socket) {
    const auto closeIfWritten = [socket]() {
        // abort throws away whatever is still buffered, so both the plain and the encrypted buffer
        // have to be empty first.
        if (socket->bytesToWrite() == 0 && socket->encryptedBytesToWrite() == 0)
            socket->abort();
    };
    socket->flush();
    // When the flush has already emptied both buffers, no further encryptedBytesWritten may come
    // to trigger the close, so it happens here. Otherwise the queued connection runs the check
    // from the event loop and not inside the socket's own writing.
    if (socket->bytesToWrite() == 0 && socket->encryptedBytesToWrite() == 0) {
        socket->abort();
        return;
    }
    QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, closeIfWritten,
                     Qt::QueuedConnection);
}
} // namespace

// Members are destroyed in reverse order, so the server, declared first, would outlive the store
// and the counters its sockets' slots use. The service's destructor therefore deletes the sockets
// itself.
struct StandinAccountService::Private {
    QSslServer server;
    std::unique_ptr<QTemporaryDir> certificateDirectory;
    QSslCertificate certificate;
    QString certificatePath;
    AccountStore store;
    Misbehaviour misbehaviour = Misbehaviour::None;
    std::chrono::milliseconds answerDelay{std::chrono::seconds(1)};
    QByteArray fixedBody;
    QByteArray fixedAnswer;
    CertificateIdentity certificateIdentity;
    QHostAddress listenAddress{QHostAddress::LocalHost};
    int redirectStatus = 302;
    QByteArray redirectLocation;
    qsizetype answerCut = 0;
    bool keepConnectionsOpen = true;
    // Zero starts no idle timer. Under IdleCloseMeetsRequest it is instead the idle time from
    // which a request is met by the close.
    std::chrono::milliseconds idleCloseAfter{0};
    int connectionsAccepted = 0;
    qint64 answerBytesWritten = 0;
    QStringList receivedPaths;
    QByteArray lastRequestHead;

    bool writeCertificate();
    void serve(QSslSocket *socket);
    void readRequests(QSslSocket *socket, ConnectionState *connection);
    void answer(QSslSocket *socket, ConnectionState *connection, const RequestHead &head);
    void waitForNextRequest(ConnectionState *connection);
    void sendEndlessBody(QSslSocket *socket);
    void sendEndlessHead(QSslSocket *socket);
    void sendEndlessChunks(QSslSocket *socket);
};

bool StandinAccountService::Private::writeCertificate() {
    // On a second start this replaces the earlier folder, which QTemporaryDir then removes with
    // its file. Only the certificate is written; the private key stays in memory.
    certificateDirectory = std::make_unique<QTemporaryDir>();
    if (!certificateDirectory->isValid())
        return false;
    certificatePath = certificateDirectory->filePath(QStringLiteral("standin-certificate.pem"));
    QFile file(certificatePath);
    return file.open(QIODevice::WriteOnly) && file.write(certificate.toPem()) == certificate.toPem().size();
}

void StandinAccountService::Private::serve(QSslSocket *socket) {
    ++connectionsAccepted;
    // A child of the socket, so it is deleted with it. As the context of the timer, read and
    // delayed-answer callbacks, it also keeps them from running after the socket is gone.
    auto *connection = new ConnectionState(socket);
    connection->idleClose.setSingleShot(true);
    QObject::connect(&connection->idleClose, &QTimer::timeout, connection, [socket, connection]() {
        // Part of the next request may already have been in the buffer when the timer was started
        // after an answer; such a connection stays open.
        if (!connection->answering && connection->received.isEmpty())
            closeAtOnce(socket);
    });
    QObject::connect(socket, &QIODevice::readyRead, connection,
                     [this, socket, connection]() { readRequests(socket, connection); });
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QIODevice::bytesWritten, socket,
                     [this](qint64 bytes) { answerBytesWritten += bytes; });
    // Bytes that arrived before readyRead was connected would not be announced again, so they are
    // read now.
    if (socket->bytesAvailable() > 0)
        readRequests(socket, connection);
}

void StandinAccountService::Private::readRequests(QSslSocket *socket, ConnectionState *connection) {
    // Bytes that come meanwhile stay in the socket. Their readyRead is lost here, which is why the
    // late answer calls this method again once it is sent.
    if (connection->answering)
        return;
    connection->received.append(socket->readAll());
    // The first bytes after an answer end the idle time. With idleCloseAfter at 200 ms, bytes
    // after 250 ms meet the close and bytes after 150 ms do not. Invalidating the clock keeps
    // later parts of the same request from changing that verdict; a connection's first request
    // never meets the close, as the clock starts only after an answer.
    if (!connection->received.isEmpty() && connection->idleSince.isValid()) {
        connection->idleClose.stop();
        connection->metIdleClose = misbehaviour == Misbehaviour::IdleCloseMeetsRequest &&
                                   connection->idleSince.elapsed() >= idleCloseAfter.count();
        connection->idleSince.invalidate();
    }
    // Answers requests that arrived together one after another, until a head is incomplete or
    // answering stays set.
    while (!connection->answering) {
        const RequestHead head = parsedRequestHead(connection->received);
        // An incomplete head waits for more bytes up to 65,536; beyond that it falls through, the
        // buffer is dropped and the request is answered as a bad one.
        if (head.state == RequestHead::State::Incomplete && connection->received.size() <= maximumHeadSize)
            return;
        connection->received.remove(
            0, head.state == RequestHead::State::Incomplete ? connection->received.size() : head.size);
        answer(socket, connection, head);
    }
}

void StandinAccountService::Private::answer(QSslSocket *socket, ConnectionState *connection,
                                            const RequestHead &head) {
    if (head.state != RequestHead::State::Complete) {
        const ServiceAnswer bad = badRequestAnswer();
        // This also ends the loop in readRequests, which would otherwise go on parsing after an
        // unreadable request.
        connection->answering = true; // nothing more is read from this connection
        socket->write(httpResponse(bad.status, bad.body, AfterResponse::Close));
        socket->disconnectFromHost();
        return;
    }
    // Recorded before the misbehaviour is chosen, so requests that get no answer are listed too;
    // unreadable ones are not.
    receivedPaths.append(QString::fromUtf8(head.target));
    lastRequestHead = head.whole;

    ServiceAnswer serviceAnswer;
    QByteArray location;
    // Cases that return have dealt with the socket themselves; cases that break leave an answer
    // for the shared sending code below. Of those that return, only FixedAnswer leaves answering
    // unset, so only there does the connection go on to further requests.
    switch (misbehaviour) {
    case Misbehaviour::CloseWithoutAnswer:
        connection->answering = true;
        socket->disconnectFromHost();
        return;
    case Misbehaviour::NeverAnswer:
        connection->answering = true;
        return;
    case Misbehaviour::FixedAnswer:
        // Sent without regard to keepConnectionsOpen or to a client that asked to close.
        socket->write(fixedAnswer);
        waitForNextRequest(connection);
        return;
    case Misbehaviour::CloseMidAnswer:
        connection->answering = true;
        // The head is built for the whole fixedBody before the cut, so it does not match the
        // shortened body.
        socket->write(cutAnswer(httpResponse(200, fixedBody, AfterResponse::KeepOpen), answerCut));
        socket->disconnectFromHost();
        return;
    case Misbehaviour::EndlessBody:
        connection->answering = true;
        sendEndlessBody(socket);
        return;
    case Misbehaviour::EndlessHead:
        connection->answering = true;
        sendEndlessHead(socket);
        return;
    case Misbehaviour::EndlessChunks:
        connection->answering = true;
        sendEndlessChunks(socket);
        return;
    case Misbehaviour::EndsWithCloseNotify:
    case Misbehaviour::EndsWithBareClose:
        connection->answering = true;
        // The cut counts from the start of the head, which is 70 bytes long: a cut of 75 sends the
        // head and five bytes of fixedBody.
        socket->write(cutAnswer(
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n" + fixedBody,
            answerCut));
        if (misbehaviour == Misbehaviour::EndsWithCloseNotify)
            socket->disconnectFromHost();
        else
            closeBarelyOnceWritten(socket);
        return;
    case Misbehaviour::IdleCloseMeetsRequest:
        if (connection->metIdleClose) {
            connection->answering = true;
            closeAtOnce(socket);
            return;
        }
        serviceAnswer = head.method == "GET" ? answerRequest(store, head.target) : notFoundAnswer();
        break;
    case Misbehaviour::FixedBody:
        serviceAnswer = {200, fixedBody};
        break;
    case Misbehaviour::Redirect:
        serviceAnswer = {redirectStatus, fixedBody};
        location = redirectLocation;
        break;
    case Misbehaviour::None:
    case Misbehaviour::AnswerLate:
    case Misbehaviour::OversizedHead:
    case Misbehaviour::LoneSurrogateId:
    case Misbehaviour::NegativeLength:
        serviceAnswer = head.method == "GET" ? answerRequest(store, head.target) : notFoundAnswer();
        break;
    }
    if (misbehaviour == Misbehaviour::LoneSurrogateId)
        serviceAnswer.body = withLoneSurrogateIds(serviceAnswer.body);

    // A client cannot tell from a length of -1 where the body ends, so that answer has to end with
    // the connection.
    const AfterResponse after =
        keepConnectionsOpen && !head.closesConnection && misbehaviour != Misbehaviour::NegativeLength
            ? AfterResponse::KeepOpen
            : AfterResponse::Close;
    QByteArray response = httpResponse(serviceAnswer.status, serviceAnswer.body, after, location);
    // Just behind the last header line and before the empty line, so that lines inserted here are
    // still part of the head and the body stays as it is.
    const qsizetype headEnd = response.indexOf("\r\n\r\n") + 2;
    if (misbehaviour == Misbehaviour::OversizedHead)
        response.insert(headEnd, fillerHeaderLines(1024 * 1024));
    if (misbehaviour == Misbehaviour::NegativeLength)
        response.replace("Content-Length: " + QByteArray::number(serviceAnswer.body.size()) + "\r\n",
                         "Content-Length: -1\r\n");
    // After a Close answer nothing more is read; otherwise the next request waits until this one is out.
    connection->answering = true;
    // Captures the response by value, because a late answer is sent after this method has
    // returned. It also goes out unchanged if the settings change in the meantime.
    auto send = [this, socket, connection, response, after]() {
        socket->write(response);
        if (after == AfterResponse::Close) {
            socket->disconnectFromHost();
        } else {
            // Cleared before returning, so that the loop in readRequests can take the next request
            // from the buffer.
            connection->answering = false;
            waitForNextRequest(connection);
        }
    };
    if (misbehaviour == Misbehaviour::AnswerLate) {
        // With connection as the context, the timer is dropped if the client disconnects and the
        // socket is deleted first. The extra read picks up requests that arrived during the delay.
        QTimer::singleShot(answerDelay, connection, [this, socket, connection, send]() {
            send();
            readRequests(socket, connection);
        });
        return;
    }
    send();
}

void StandinAccountService::Private::waitForNextRequest(ConnectionState *connection) {
    // The clock runs even when no timer does, since IdleCloseMeetsRequest measures with it. That
    // mode starts no timer, because the close would come before the request that is meant to meet
    // it.
    connection->idleSince.start();
    if (idleCloseAfter.count() > 0 && misbehaviour != Misbehaviour::IdleCloseMeetsRequest)
        connection->idleClose.start(idleCloseAfter);
}

// No length and no end: the client alone can end it, by closing the connection.
void StandinAccountService::Private::sendEndlessBody(QSslSocket *socket) {
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n[" +
                  endlessBodyPiece());
    // The next piece is written only when both buffers are empty. That keeps about one piece in
    // memory and makes a client that stops reading stop the sending as well.
    QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, [socket]() {
        if (socket->bytesToWrite() == 0 && socket->encryptedBytesToWrite() == 0)
            socket->write(endlessBodyPiece());
    });
}

// Header lines without an end of the head: the client alone can end it, by closing the connection.
void StandinAccountService::Private::sendEndlessHead(QSslSocket *socket) {
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" +
                  fillerHeaderLines(endlessBodyPieceSize));
    // Paced like the endless body; a piece ends with a complete line, so the next one begins a new
    // header.
    QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, [socket]() {
        if (socket->bytesToWrite() == 0 && socket->encryptedBytesToWrite() == 0)
            socket->write(fillerHeaderLines(endlessBodyPieceSize));
    });
}

// Chunks without end: the client alone can end it, by closing the connection.
void StandinAccountService::Private::sendEndlessChunks(QSslSocket *socket) {
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n" +
                  endlessChunksPiece());
    QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, [socket]() {
        if (socket->bytesToWrite() == 0 && socket->encryptedBytesToWrite() == 0)
            socket->write(endlessChunksPiece());
    });
}

StandinAccountService::StandinAccountService(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>()) {
    // QSslServer offers a connection here once its TLS handshake is done, so failed handshakes are
    // not counted as accepted. The sockets it hands out are QSslSocket objects, which the cast
    // relies on.
    QObject::connect(&d->server, &QTcpServer::pendingConnectionAvailable, this, [this]() {
        while (QTcpSocket *socket = d->server.nextPendingConnection())
            d->serve(static_cast<QSslSocket *>(socket));
    });
}

StandinAccountService::~StandinAccountService() {
    // Connections still open go first, while the store they answer from is still there.
    d->server.close();
    // Disconnecting the signals first keeps the deletion from calling slots that use this service.
    const QList<QSslSocket *> sockets = d->server.findChildren<QSslSocket *>();
    for (QSslSocket *socket : sockets) {
        socket->disconnect();
        delete socket;
    }
}

void StandinAccountService::setCertificateIdentity(const CertificateIdentity &identity) {
    d->certificateIdentity = identity;
}

void StandinAccountService::setListenAddress(const QHostAddress &address) {
    d->listenAddress = address;
}

// The certificate file is written before listening begins, so clients can load it as soon as this
// returns true. Port 0 lets the system pick a free one, and VerifyNone means that clients are not
// asked for a certificate.
bool StandinAccountService::start() {
    const std::optional<KeyAndCertificate> made = makeSelfSignedCertificate(d->certificateIdentity);
    if (!made)
        return false;
    d->certificate = made->certificate;
    if (!d->writeCertificate())
        return false;

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(made->certificate);
    tls.setPrivateKey(made->privateKey);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    d->server.setSslConfiguration(tls);
    return d->server.listen(d->listenAddress, 0);
}

quint16 StandinAccountService::port() const {
    return d->server.serverPort();
}

QString StandinAccountService::baseURL() const {
    const QString address = d->listenAddress.toString();
    const QString host = d->listenAddress.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + address + QLatin1Char(']')
                             : address;
    return QStringLiteral("https://%1:%2/GrilloraAPI/RestServiceImpl.svc/").arg(host).arg(port());
}

QSslCertificate StandinAccountService::certificate() const {
    return d->certificate;
}

// The file lasts until the service is destroyed or started again, when its temporary folder is
// removed.
QString StandinAccountService::certificatePath() const {
    return d->certificatePath;
}

QString StandinAccountService::addAccount(const Account &account) {
    return d->store.add(account);
}

std::optional<StandinAccountService::Account> StandinAccountService::account(const QString &id) const {
    return d->store.find(id);
}

QList<StandinAccountService::RegisteredHub> StandinAccountService::registeredHubs() const {
    return d->store.hubs();
}

void StandinAccountService::setLatestFirmware(int major, const QString &version) {
    d->store.setLatestFirmware(major, version);
}

// Applies from the next request on. A connection that NeverAnswer has silenced stays silent after
// a change, as nothing clears its answering flag.
void StandinAccountService::misbehave(Misbehaviour misbehaviour) {
    d->misbehaviour = misbehaviour;
}

void StandinAccountService::setAnswerDelay(std::chrono::milliseconds delay) {
    d->answerDelay = delay;
}

void StandinAccountService::setFixedBody(const QByteArray &body) {
    d->fixedBody = body;
}

void StandinAccountService::setFixedAnswer(const QByteArray &answer) {
    d->fixedAnswer = answer;
}

void StandinAccountService::setRedirect(int status, const QByteArray &location) {
    d->redirectStatus = status;
    d->redirectLocation = location;
}

void StandinAccountService::setAnswerCut(qsizetype bytes) {
    d->answerCut = bytes;
}

// Takes effect with the next answer; connections already waiting for a request are not closed by
// it.
void StandinAccountService::setKeepsConnectionsOpen(bool keep) {
    d->keepConnectionsOpen = keep;
}

// A connection with half a request in its buffer or an answer pending is left alone. Closing
// inside the loops is possible because the sockets are deleted later, from the event loop.
void StandinAccountService::closeIdleConnections() {
    const QList<QSslSocket *> sockets = d->server.findChildren<QSslSocket *>(Qt::FindDirectChildrenOnly);
    for (QSslSocket *socket : sockets) {
        for (QObject *child : socket->children()) {
            // ConnectionState has no meta-object of its own, so qobject_cast cannot find it.
            const auto *connection = dynamic_cast<const ConnectionState *>(child);
            if (connection && !connection->answering && connection->received.isEmpty())
                closeAtOnce(socket);
        }
    }
}

// Read when an answer has been sent, so an idle timer already running keeps its earlier time.
void StandinAccountService::closeIdleConnectionsAfter(std::chrono::milliseconds after) {
    d->idleCloseAfter = after;
}

int StandinAccountService::connectionsAccepted() const {
    return d->connectionsAccepted;
}

// Sockets that are closing, or closed and waiting for deletion, are still children of the server,
// so the state decides.
int StandinAccountService::openConnections() const {
    const QList<QSslSocket *> sockets = d->server.findChildren<QSslSocket *>(Qt::FindDirectChildrenOnly);
    return int(std::count_if(sockets.cbegin(), sockets.cend(), [](const QSslSocket *socket) {
        return socket->state() == QAbstractSocket::ConnectedState;
    }));
}

qint64 StandinAccountService::answerBytesWritten() const {
    return d->answerBytesWritten;
}

QStringList StandinAccountService::receivedPaths() const {
    return d->receivedPaths;
}

// Leaves lastRequestHead as it is.
void StandinAccountService::clearReceivedPaths() {
    d->receivedPaths.clear();
}

QByteArray StandinAccountService::lastRequestHead() const {
    return d->lastRequestHead;
}
