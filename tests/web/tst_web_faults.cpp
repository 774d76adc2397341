// The web client against a TLS service that breaks off in the middle of its reply: a reply cut short is a
// failed request, never a shorter body taken for the whole.

#include "AwaitedFetch.h"
#include "SelfSignedCertificate.h"
#include "WebServiceClient.h"

#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>

namespace {
// Answers every request with fixed bytes over TLS on loopback and then closes the connection.
class CuttingService : public QSslServer {
public:
    // Peer verification is off on this side because the client has no certificate to show; the
    // client still checks the service's. Port 0 lets the system pick a free port, which
    // serverPort() then gives.
    bool start(const KeyAndCertificate &identity) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(identity.certificate);
        tls.setPrivateKey(identity.privateKey);
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        setSslConfiguration(tls);
        connect(this, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                // The request is not parsed: the first bytes of it bring the answer.
                // disconnectFromHost() sends what is still buffered before closing, so the cut
                // falls exactly where answer ends.
                connect(socket, &QIODevice::readyRead, socket, [this, socket] {
                    socket->readAll();
                    socket->write(answer);
                    socket->disconnectFromHost();
                });
                connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        return listen(QHostAddress::LocalHost, 0);
    }

    // Read when a request arrives, so it has to be set before the fetch.
    QByteArray answer;
};
} // namespace

class WebFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void replyCutShortIsAFailedRequest_data();
    void replyCutShortIsAFailedRequest();

private:
    CuttingService service;
    WebServiceClient client;
};

void WebFaultsTest::initTestCase() {
    const std::optional<KeyAndCertificate> identity = makeSelfSignedCertificate();
    QVERIFY(identity);
    QVERIFY(service.start(*identity));
    // The port is known only once the service listens, so start() comes first.
    client.setServiceBaseURL(
        QStringLiteral("https://127.0.0.1:%1/GrilloraAPI/RestServiceImpl.svc/").arg(service.serverPort()));
    client.addTrustedCertificate(identity->certificate);
}

void WebFaultsTest::replyCutShortIsAFailedRequest_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("reply");

    // 22 bytes long, which is 16 in the hexadecimal of a chunk size. A Content-Length of 40
    // promises 18 bytes that never come, and the chunked row lacks the closing chunk of size 0; in
    // both the bytes received are a complete JSON object, so only the framing can tell that the
    // reply was cut.
    const QByteArray body = R"({"data":[{"Id":"12"}]})";
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
    QTest::newRow("whole, as a check of the service")
        << head + "Content-Length: 22\r\n\r\n" + body << QByteArray(R"({"data":[{"Id":"12"}]})");
    QTest::newRow("closed after the head") << head + "Content-Length: 22\r\n\r\n" << QByteArray("null");
    QTest::newRow("closed inside the body, which is JSON so far")
        << head + "Content-Length: 40\r\n\r\n" + body << QByteArray("null");
    QTest::newRow("closed inside the head")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Le") << QByteArray("null");
    QTest::newRow("closed inside a chunked body")
        << head + "Transfer-Encoding: chunked\r\n\r\n16\r\n" + body + "\r\n"
        << QByteArray("null");
}

void WebFaultsTest::replyCutShortIsAFailedRequest() {
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, reply);
    service.answer = answer;

    const AwaitedJSON result =
        awaitJSON(client, client.serviceURL(WebServiceClient::getAccountsEndpoint, {QStringLiteral("12")}));
    // A cut reply still has to reach the handler, once and as null, rather than being dropped
    // silently.
    QCOMPARE(result.handlerCalls, 1);
    QCOMPARE(compactJSON(result.reply), reply);
}

QTEST_GUILESS_MAIN(WebFaultsTest)
#include "tst_web_faults.moc"
