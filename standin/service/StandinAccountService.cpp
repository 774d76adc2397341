#include "StandinAccountService.h"

#include "AccountStore.h"
#include "HttpMessages.h"
#include "SelfSignedCertificate.h"
#include "ServiceEndpoints.h"

#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>

namespace {
// A head larger than this is not a request of the service's clients.
constexpr qsizetype maximumHeadSize = 64 * 1024;
} // namespace

struct StandinAccountService::Private {
    QSslServer server;
    std::unique_ptr<QTemporaryDir> certificateDirectory;
    QSslCertificate certificate;
    QString certificatePath;
    AccountStore store;
    Misbehaviour misbehaviour = Misbehaviour::None;
    std::chrono::milliseconds answerDelay{std::chrono::seconds(1)};
    QByteArray fixedBody;
    QStringList receivedPaths;
    QByteArray lastRequestHead;

    bool writeCertificate();
    void serve(QSslSocket *socket);
    void answer(QSslSocket *socket, const RequestHead &head);
};

bool StandinAccountService::Private::writeCertificate() {
    certificateDirectory = std::make_unique<QTemporaryDir>();
    if (!certificateDirectory->isValid())
        return false;
    certificatePath = certificateDirectory->filePath(QStringLiteral("standin-certificate.pem"));
    QFile file(certificatePath);
    return file.open(QIODevice::WriteOnly) && file.write(certificate.toPem()) == certificate.toPem().size();
}

void StandinAccountService::Private::serve(QSslSocket *socket) {
    auto received = std::make_shared<QByteArray>();
    auto readRequest = [this, socket, received]() {
        received->append(socket->readAll());
        const RequestHead head = parsedRequestHead(*received);
        if (head.state == RequestHead::State::Incomplete && received->size() <= maximumHeadSize)
            return;
        // One request per connection: whatever follows is dropped unread.
        QObject::disconnect(socket, &QIODevice::readyRead, nullptr, nullptr);
        received->clear();
        answer(socket, head);
    };
    QObject::connect(socket, &QIODevice::readyRead, socket, readRequest);
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->bytesAvailable() > 0)
        readRequest();
}

void StandinAccountService::Private::answer(QSslSocket *socket, const RequestHead &head) {
    if (head.state != RequestHead::State::Complete) {
        const ServiceAnswer bad = badRequestAnswer();
        socket->write(httpResponse(bad.status, bad.body));
        socket->disconnectFromHost();
        return;
    }
    receivedPaths.append(QString::fromUtf8(head.target));
    lastRequestHead = head.whole;

    ServiceAnswer serviceAnswer;
    switch (misbehaviour) {
    case Misbehaviour::CloseWithoutAnswer:
        socket->disconnectFromHost();
        return;
    case Misbehaviour::NeverAnswer:
        return;
    case Misbehaviour::FixedBody:
        serviceAnswer = {200, fixedBody};
        break;
    case Misbehaviour::None:
    case Misbehaviour::AnswerLate:
        serviceAnswer = head.method == "GET" ? answerRequest(store, head.target) : notFoundAnswer();
        break;
    }

    const QByteArray response = httpResponse(serviceAnswer.status, serviceAnswer.body);
    auto send = [socket, response]() {
        socket->write(response);
        socket->disconnectFromHost();
    };
    if (misbehaviour == Misbehaviour::AnswerLate)
        QTimer::singleShot(answerDelay, socket, send);
    else
        send();
}

StandinAccountService::StandinAccountService(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>()) {
    QObject::connect(&d->server, &QTcpServer::pendingConnectionAvailable, this, [this]() {
        while (QTcpSocket *socket = d->server.nextPendingConnection())
            d->serve(static_cast<QSslSocket *>(socket));
    });
}

StandinAccountService::~StandinAccountService() {
    // Connections still open go first, while the store they answer from is still there.
    d->server.close();
    const QList<QSslSocket *> sockets = d->server.findChildren<QSslSocket *>();
    for (QSslSocket *socket : sockets) {
        socket->disconnect();
        delete socket;
    }
}

bool StandinAccountService::start() {
    const std::optional<KeyAndCertificate> made = makeSelfSignedCertificate();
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
    return d->server.listen(QHostAddress::LocalHost, 0);
}

quint16 StandinAccountService::port() const {
    return d->server.serverPort();
}

QString StandinAccountService::baseURL() const {
    return QStringLiteral("https://127.0.0.1:%1/GrilloraAPI/RestServiceImpl.svc/").arg(port());
}

QSslCertificate StandinAccountService::certificate() const {
    return d->certificate;
}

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

void StandinAccountService::misbehave(Misbehaviour misbehaviour) {
    d->misbehaviour = misbehaviour;
}

void StandinAccountService::setAnswerDelay(std::chrono::milliseconds delay) {
    d->answerDelay = delay;
}

void StandinAccountService::setFixedBody(const QByteArray &body) {
    d->fixedBody = body;
}

QStringList StandinAccountService::receivedPaths() const {
    return d->receivedPaths;
}

void StandinAccountService::clearReceivedPaths() {
    d->receivedPaths.clear();
}

QByteArray StandinAccountService::lastRequestHead() const {
    return d->lastRequestHead;
}
