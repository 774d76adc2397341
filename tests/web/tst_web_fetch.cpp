/*
 * Sends requests through a WebServiceClient to servers on the loopback address and checks what
 * comes back to the caller: the parsed JSON or the text, or a null reply for a failure. A test
 * usually sets how the account service misbehaves, fetches with awaitJSON or awaitText, then
 * compares the reply, the number of handler calls and the paths the service received. Those paths,
 * with the count of accepted connections, show whether a request was sent once, twice or not at
 * all. Most tests share one service and one client, so a connection can live on from test to test;
 * those that count connections start a pair of their own.
 */
#include "AwaitedFetch.h"
#include "ServiceConnections.h"
#include "StandinAccountService.h"
#include "WebServiceClient.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

// QTest::addColumn and QFETCH pass values through Qt's meta-type system, which has to know these
// two types. The macro specialises a global template, so it stands outside the unnamed namespace
// and ahead of the first column that uses the type.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(StandinAccountService::Misbehaviour)

namespace {
using Misbehaviour = StandinAccountService::Misbehaviour;

// Answers every request with a JSON object over plain HTTP: the client must not take it.
class PlainHTTPServer : public QTcpServer {
public:
    // All the work hangs on signals set up here, so the server needs only listen() and a running
    // event loop. Connections are answered in clear text; a client that expects TLS on this port
    // would get no handshake.
    PlainHTTPServer() {
        connect(this, &QTcpServer::newConnection, this, [this]() {
            // Takes all the connections that are waiting, and ends when nextPendingConnection()
            // returns null.
            while (QTcpSocket *socket = nextPendingConnection()) {
                // The socket is also the context object of this connection, so the lambda cannot
                // run once the socket is gone.
                connect(socket, &QIODevice::readyRead, socket, [socket]() {
                    socket->readAll();
                    // Content-Length is 7, the size of {"a":1}. The answer is complete and would
                    // parse, so a null reply can only come from the client refusing plain HTTP,
                    // not from a damaged body.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 7\r\n"
                                  "Connection: close\r\n\r\n{\"a\":1}");
                    // disconnectFromHost() first sends what is still in the write buffer, where
                    // abort() would drop the answer.
                    socket->disconnectFromHost();
                });
                // The socket is the sender of this signal, so it is deleted later from the event
                // loop and not inside its own signal.
                connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

// Waits, without running the event loop, until something from the service (its close) has reached this
// process's side of a connection to port in the system: the client has not run since.
bool arrivedFromTheService(quint16 port) {
    // Descriptors 0 to 1023 are probed. A connection with a higher number would not be found, and
    // the function would return false.
    constexpr int highestDescriptor = 1024;
    constexpr int waitMs = 10000;
    for (int descriptor = 0; descriptor < highestDescriptor; ++descriptor) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        // getpeername() fails for a closed number, a plain file or a listening socket, and those
        // are passed over. The service's own end of the connection does not match either: its peer
        // port is the client's port, not the one looked for.
        if (::getpeername(descriptor, reinterpret_cast<sockaddr *>(&peer), &size) != 0 ||
            peer.sin_family != AF_INET || ntohs(peer.sin_port) != port)
            continue;
        // Only the first match is polled, so the caller should have one connection to this port. A
        // close makes the descriptor readable just as data does; poll() returns 1 then, and 0
        // after ten seconds without either.
        pollfd readable{descriptor, POLLIN, 0};
        return ::poll(&readable, 1, waitMs) == 1;
    }
    return false;
}

// A Qt message handler is a plain function and can capture nothing, so the list it fills and the
// handler to put back are kept here. capturedMessages must point to a living list for as long as
// captureMessage is installed.
QtMessageHandler previousMessageHandler = nullptr;
QStringList *capturedMessages = nullptr;

// Messages are not passed on to the previous handler, so whatever is logged while this one is
// installed shows up only in the list.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message) {
    capturedMessages->append(message);
}
} // namespace

// Qt Test calls initTestCase() once, then each test slot in the order of declaration, with init()
// before it. A slot named with _data fills the table for the slot of the same name, which then
// runs once for each row.
class WebFetchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void jsonTopLevelMustBeObjectOrArray_data();
    void jsonTopLevelMustBeObjectOrArray();
    void textMustBeUTF8_data();
    void textMustBeUTF8();
    void bodyIsPassedOnWhateverTheStatus();
    void requestCarriesOnlyTheTransportsHeaders();
    void failedRequestsGiveNull_data();
    void failedRequestsGiveNull();
    void screenLivesUntilItsHandlerHasRun_data();
    void screenLivesUntilItsHandlerHasRun();
    void passwordReachesNoLogMessage();
    void dotSegmentIsAFailedRequestAndNothingIsSent_data();
    void dotSegmentIsAFailedRequestAndNothingIsSent();
    void dotsInLongerSegmentsArriveAsBuilt_data();
    void dotsInLongerSegmentsArriveAsBuilt();
    void redirectIsAFailedRequest_data();
    void redirectIsAFailedRequest();
    void requestsShareOneConnection();
    void requestsOutWhenTheClientGoesEndWithoutHandler();
    void requestIsSentOnceWhenTheConnectionCloses_data();
    void requestIsSentOnceWhenTheConnectionCloses();
    void idleConnectionClosedByTheServiceIsNotUsed();
    void connectionShowingItsEndIsNotUsed();
    void connectionIdleOverTheLimitIsNotUsed();
    void answerWithoutBodyLeavesItsConnectionToTheNext_data();
    void answerWithoutBodyLeavesItsConnectionToTheNext();
    void answerEndedByTheConnection_data();
    void answerEndedByTheConnection();
    void answerCutShortIsAFailedRequest_data();
    void answerCutShortIsAFailedRequest();
    void bodyOverTheLimitIsAFailedRequest_data();
    void bodyOverTheLimitIsAFailedRequest();
    void answerOverTheLimitsIsAFailedRequest_data();
    void answerOverTheLimitsIsAFailedRequest();
    void loneSurrogateIdIsNoText();

private:
    // baseURL has to end in a slash, since the endpoint is simply appended.
    QString validateLoginURL(const QString &baseURL) const;

    StandinAccountService service;
    // No client in these tests is given this service's certificate, so a request to it should fail
    // in the TLS handshake. Adding the certificate anywhere would take the meaning out of those
    // rows.
    StandinAccountService untrustedService;
    PlainHTTPServer plainHTTPServer;
    // Nothing handles its connections: the system completes the TCP connect, but no byte of a TLS
    // handshake is ever sent back.
    QTcpServer silentTCPServer;
    QTemporaryDir temporaryDir;
    quint16 refusedPort = 0;
    // Declared last, so it is destroyed first, while the servers it may still be connected to are
    // alive.
    WebServiceClient client;
};

// Must finish before any _data slot runs, because the tables build their URLs from the ports and
// addresses that are known only once the servers listen.
void WebFetchTest::initTestCase() {
    QVERIFY(service.start());
    QVERIFY(untrustedService.start());
    QVERIFY(plainHTTPServer.listen(QHostAddress::LocalHost));
    QVERIFY(silentTCPServer.listen(QHostAddress::LocalHost));
    QVERIFY(temporaryDir.isValid());

    // Listening once makes the system pick a free port; after close() nobody listens there, so a
    // connection to it is refused at once instead of timing out.
    QTcpServer closedServer;
    QVERIFY(closedServer.listen(QHostAddress::LocalHost));
    refusedPort = closedServer.serverPort();
    closedServer.close();

    client.setServiceBaseURL(service.baseURL());
    client.addTrustedCertificate(service.certificate());
}

// Runs before every row, so a misbehaviour set by one test does not leak into the next. Received
// paths are not cleared here: a test that compares the whole list calls clearReceivedPaths()
// itself.
void WebFetchTest::init() {
    service.misbehave(Misbehaviour::None);
}

QString WebFetchTest::validateLoginURL(const QString &baseURL) const {
    return baseURL + QStringLiteral("validateLogin/demo/secret");
}

// Rows that expect null are bodies that are no object or array, or cannot be parsed; the others
// expect the compact form of the document, so the white space in the array row is gone from its
// reply.
void WebFetchTest::jsonTopLevelMustBeObjectOrArray_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("object") << QByteArray(R"({"data":[{"Id":"12"}]})")
                            << QByteArray(R"({"data":[{"Id":"12"}]})");
    QTest::newRow("array") << QByteArray(R"( [1, "two", null] )") << QByteArray(R"([1,"two",null])");
    QTest::newRow("null") << QByteArray("null") << QByteArray("null");
    QTest::newRow("bare string") << QByteArray(R"("Id")") << QByteArray("null");
    QTest::newRow("bare number") << QByteArray("12") << QByteArray("null");
    QTest::newRow("broken") << QByteArray(R"({"data":[{"Id":"12"})") << QByteArray("null");
    QTest::newRow("garbage after the object") << QByteArray(R"({"Id":"1"} x)") << QByteArray("null");
    QTest::newRow("not JSON") << QByteArray("<html>Service Unavailable</html>") << QByteArray("null");
    // A raw byte that is not UTF-8 costs the whole reply, while an escaped lone surrogate, further
    // down, costs only the string it stands in. The next row is of the first kind too: ED A0 80 is
    // the three-byte form of U+D800, which UTF-8 does not allow.
    QTest::newRow("string not UTF-8") << QByteArray("{\"Id\":\"\xff\"}") << QByteArray("null");
    QTest::newRow("encoded surrogate in a string")
        << QByteArray("{\"Id\":\"\xed\xa0\x80\"}") << QByteArray("null");
    QTest::newRow("lone high surrogate")
        << QByteArray(R"({"data":[{"Id":"\ud800"}]})") << QByteArray(R"({"data":[{"Id":null}]})");
    // The string becomes null as a whole. Handing on the readable part, "12", would give the
    // caller a different Id from the one the service sent.
    QTest::newRow("lone low surrogate after text")
        << QByteArray(R"({"data":[{"Id":"12\udc00"}]})") << QByteArray(R"({"data":[{"Id":null}]})");
    // Both halves are there, but the low one comes first, so they form no pair and neither can be
    // used.
    QTest::newRow("surrogates in the wrong order")
        << QByteArray(R"({"Id":"\udd25\ud83d"})") << QByteArray(R"({"Id":null})");
    QTest::newRow("high surrogate before a letter")
        << QByteArray(R"({"Id":"\ud83dx"})") << QByteArray(R"({"Id":null})");
    // D83D and DD25 combine to 10000 + (3D << 10) + 125 = U+1F525 in hexadecimal, which is F0 9F
    // 94 A5 in UTF-8. City alone becomes null. The reply has its keys in another order than the
    // body because QJsonObject sorts them, capitals before small letters.
    QTest::newRow("surrogate pair, and its neighbours kept")
        << QByteArray(R"({"Name":"\ud83d\udd25","City":"\ud800","Zip":"78701","n":7})")
        << QByteArray("{\"City\":null,\"Name\":\"\xf0\x9f\x94\xa5\",\"Zip\":\"78701\",\"n\":7}");
    QTest::newRow("lone surrogate deep in arrays") << QByteArray(R"([["a",["\udfff"]],{"b":["\ud800"]}])")
                                                   << QByteArray(R"([["a",[null]],{"b":[null]}])");
    QTest::newRow("empty") << QByteArray() << QByteArray("null");
}

void WebFetchTest::jsonTopLevelMustBeObjectOrArray() {
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, reply);
    service.misbehave(Misbehaviour::FixedBody);
    service.setFixedBody(body);

    // The handler must run exactly once, and not before the fetch call has returned, so a caller
    // can finish its own set-up after starting a fetch. Many later tests check the same two
    // points.
    const AwaitedJSON fetched = awaitJSON(client, validateLoginURL(service.baseURL()));
    QVERIFY(!fetched.calledBeforeReturn);
    QCOMPARE(fetched.handlerCalls, 1);
    QCOMPARE(compactJSON(fetched.reply), reply);
}

void WebFetchTest::textMustBeUTF8_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<std::optional<QString>>("text");

    QTest::newRow("firmware reply") << QByteArray(R"({"GetLatestFirmwareResult":10.5})")
                                    << std::optional<QString>(
                                           QStringLiteral(R"({"GetLatestFirmwareResult":10.5})"));
    QTest::newRow("non-ASCII UTF-8") << QByteArray("Gr\xc3\xbc\xc3\x9f \xe2\x82\xac")
                                     << std::optional<QString>(
                                            QString::fromUtf8("Gr\xc3\xbc\xc3\x9f \xe2\x82\xac"));
    QTest::newRow("not UTF-8") << QByteArray("10.5 \xff") << std::optional<QString>();
    // E2 82 are the first two bytes of the three-byte euro sign used above. A decoder that waits
    // for more input would report no error here, so the end of the body has to count as an error
    // too.
    QTest::newRow("sequence cut short at the end") << QByteArray("10.5\xe2\x82") << std::optional<QString>();
    // C0 AF is a two-byte spelling of "/", which has to be written as the single byte 2F.
    QTest::newRow("overlong encoding") << QByteArray("\xc0\xaf") << std::optional<QString>();
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << std::optional<QString>();
    // An empty body gives no value at all, not an empty string, so it looks the same to the caller
    // as a failed request.
    QTest::newRow("empty") << QByteArray() << std::optional<QString>();
}

void WebFetchTest::textMustBeUTF8() {
    QFETCH(QByteArray, body);
    QFETCH(std::optional<QString>, text);
    service.misbehave(Misbehaviour::FixedBody);
    service.setFixedBody(body);

    // The text is compared as an optional: a failure is an empty optional, which differs from one
    // that holds an empty string.
    const AwaitedText fetched = awaitText(client, service.baseURL() + QStringLiteral("GetLatestFirmware/10"));
    QVERIFY(!fetched.calledBeforeReturn);
    QCOMPARE(fetched.handlerCalls, 1);
    QCOMPARE(fetched.body, text);
}

void WebFetchTest::bodyIsPassedOnWhateverTheStatus() {
    // The stand-in answers an unknown endpoint with 404 and a JSON error body.
    const QString url = service.baseURL() + QStringLiteral("noSuchEndpoint/1");
    // The status does not decide the result here: both kinds of fetch hand on the body of a 404,
    // so a caller has to recognise an error by its content. Redirects are treated differently, as
    // a later test shows.
    QCOMPARE(compactJSON(awaitJSON(client, url).reply), QByteArray(R"({"error":"Not Found"})"));
    QCOMPARE(awaitText(client, url).body, std::optional<QString>(QStringLiteral(R"({"error":"Not Found"})")));
}

void WebFetchTest::requestCarriesOnlyTheTransportsHeaders() {
    awaitJSON(client, service.baseURL() + QStringLiteral("getAccounts/1"));

    // Splitting at the line feed leaves the carriage return on each line but the last, which is
    // why the expected first line ends in \r.
    const QList<QByteArray> lines = service.lastRequestHead().split('\n');
    QCOMPARE(lines.first(), QByteArray("GET /GrilloraAPI/RestServiceImpl.svc/getAccounts/1 HTTP/1.1\r"));
    // What the HTTP stack itself sends; anything else (cookies, cache control, credentials) would be ours.
    const QList<QByteArray> transportHeaders{"host", "connection", "accept-encoding", "accept-language",
                                             "user-agent"};
    // Checks by name first, so that a failure prints the offending header line. The comparison
    // after the loop is stricter: Host has to be the only header.
    for (const QByteArray &line : lines.mid(1)) {
        const QByteArray name = line.left(line.indexOf(':')).toLower();
        QVERIFY2(transportHeaders.contains(name), line.constData());
    }
    QCOMPARE(service.lastRequestHead(),
             "GET /GrilloraAPI/RestServiceImpl.svc/getAccounts/1 HTTP/1.1\r\nHost: 127.0.0.1:" +
                 QByteArray::number(service.port()));
}

void WebFetchTest::failedRequestsGiveNull_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<Misbehaviour>("misbehaviour");
    QTest::addColumn<int>("timeoutMs"); // 0: the client's default

    // The path of an ordinary login request, so that only the scheme, the port or the server's
    // behaviour differs from a request that works.
    const QString servicePath = QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/validateLogin/demo/secret");
    const auto loopback = [&servicePath](const QString &scheme, quint16 port) {
        return scheme + QStringLiteral("://127.0.0.1:") + QString::number(port) + servicePath;
    };
    const QString https = QStringLiteral("https");
    const QString serviceURL = validateLoginURL(service.baseURL());

    QTest::newRow("certificate not trusted")
        << validateLoginURL(untrustedService.baseURL()) << Misbehaviour::None << 0;
    QTest::newRow("connection refused") << loopback(https, refusedPort) << Misbehaviour::None << 0;
    QTest::newRow("closed without an answer") << serviceURL << Misbehaviour::CloseWithoutAnswer << 0;
    // This row and the next silent one would last for the client's default time-out, so they set
    // 500 ms. Each row makes two requests, one after the other, so it takes about a second.
    QTest::newRow("never answers") << serviceURL << Misbehaviour::NeverAnswer << 500;
    QTest::newRow("silent before the handshake")
        << loopback(https, silentTCPServer.serverPort()) << Misbehaviour::None << 500;
    QTest::newRow("plain HTTP") << loopback(QStringLiteral("http"), plainHTTPServer.serverPort())
                                << Misbehaviour::None << 0;

    const QString jsonFile = temporaryDir.filePath(QStringLiteral("reply.json"));
    // The file holds valid JSON, so a client that opened file URLs would return an object and fail
    // the row. Its seven bytes reach the disk at the latest when the QFile is destroyed at the end
    // of this function, before the first row runs.
    QFile file(jsonFile);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(R"({"a":1})") == 7);
    QTest::newRow("local file") << QStringLiteral("file://") + jsonFile << Misbehaviour::None << 0;

    QTest::newRow("negative Content-Length") << serviceURL << Misbehaviour::NegativeLength << 0;
    QTest::newRow("URL empty") << QString() << Misbehaviour::None << 0;
    QTest::newRow("URL without scheme")
        << QStringLiteral("validateLogin/demo/secret") << Misbehaviour::None << 0;
    // QUrl's tolerant mode would repair this URL and the next one, to %20 and %25zz, and a request
    // for something else would go out. Null is expected because the URL is refused as it stands.
    QTest::newRow("URL with a raw space") << serviceURL + QStringLiteral(" x") << Misbehaviour::None << 0;
    QTest::newRow("URL with a bad escape") << serviceURL + QStringLiteral("%zz") << Misbehaviour::None << 0;
    QTest::newRow("URL without host") << QStringLiteral("https:///GrilloraAPI/") << Misbehaviour::None << 0;
}

void WebFetchTest::failedRequestsGiveNull() {
    QFETCH(QString, url);
    QFETCH(Misbehaviour, misbehaviour);
    QFETCH(int, timeoutMs);
    service.misbehave(misbehaviour);

    // Each row has its own client, so the short time-outs do not stay on the shared one and no row
    // starts with a connection left by another.
    WebServiceClient rowClient;
    rowClient.addTrustedCertificate(service.certificate());
    if (timeoutMs > 0)
        rowClient.setRequestTimeout(std::chrono::milliseconds(timeoutMs));

    const AwaitedJSON json = awaitJSON(rowClient, url);
    QVERIFY(!json.calledBeforeReturn);
    QCOMPARE(json.handlerCalls, 1);
    QVERIFY(json.reply.isNull());

    // The same client is used again after its first failure, so this also shows that a failure
    // does not block the request after it.
    const AwaitedText text = awaitText(rowClient, url);
    QVERIFY(!text.calledBeforeReturn);
    QCOMPARE(text.handlerCalls, 1);
    QCOMPARE(text.body, std::optional<QString>());
}

void WebFetchTest::screenLivesUntilItsHandlerHasRun_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("answered") << validateLoginURL(service.baseURL())
                              << QByteArray(R"({"data":[{"Id":"0"}]})");
    QTest::newRow("URL not formed") << QStringLiteral("no url") << QByteArray("null");
}

// Whoever starts a fetch hands over a hold, and the client must keep it until the handler has
// returned. The test counts the holds at three moments: just after the call, inside the handler
// and after it.
void WebFetchTest::screenLivesUntilItsHandlerHasRun() {
    QFETCH(QString, url);
    QFETCH(QByteArray, reply);
    service.misbehave(Misbehaviour::AnswerLate);
    // The delay of 200 ms keeps the answered request out while the first count is taken. The
    // malformed URL has no request to wait for, yet its hold has to last until its handler runs as
    // well.
    service.setAnswerDelay(std::chrono::milliseconds(200));

    const HoldCount screen;
    int handlerCalls = 0;
    int holdsInHandler = 0;
    QByteArray handledReply;
    client.fetchJSON(url, screen.take(), [&](const QJsonDocument &document) {
        ++handlerCalls;
        holdsInHandler = screen.count();
        handledReply = compactJSON(document);
    });

    QCOMPARE(screen.count(), 1); // held while the request is out
    QTRY_COMPARE_WITH_TIMEOUT(handlerCalls, 1, 30000);
    QCOMPARE(holdsInHandler, 1);
    QCOMPARE(handledReply, reply);
    QCOMPARE(screen.count(), 0); // let go of as soon as the handler has returned
}

void WebFetchTest::passwordReachesNoLogMessage() {
    // The space and the slash are percent-encoded in the URL, so the full password would not be
    // found in a logged URL. The checks below look for "Hunter2", which encoding leaves unchanged.
    const QString password = QStringLiteral("Hunter2 secret/pw");
    const QStringList segments{QStringLiteral("demo"), password};
    QStringList messages;
    // The list is set before the handler is installed, because captureMessage uses the pointer
    // without a check.
    capturedMessages = &messages;
    previousMessageHandler = qInstallMessageHandler(captureMessage);

    WebServiceClient loginClient;
    loginClient.addTrustedCertificate(service.certificate());
    // One login that succeeds, one that fails on the certificate and one that is refused: errors
    // are where a networking layer is most likely to log the URL.
    const QStringList baseURLs{
        service.baseURL(),
        untrustedService.baseURL(),
        QStringLiteral("https://127.0.0.1:%1/GrilloraAPI/RestServiceImpl.svc/").arg(refusedPort),
    };
    // The counts are collected and compared later. A failing QCOMPARE returns from the function,
    // which would leave the handler installed and pointing at a local list that no longer exists.
    QList<int> handlerCalls;
    for (const QString &baseURL : baseURLs) {
        loginClient.setServiceBaseURL(baseURL);
        handlerCalls.append(
            awaitJSON(loginClient, loginClient.serviceURL(WebServiceClient::validateLoginEndpoint, segments))
                .handlerCalls);
    }

    // Put back before the first check for the same reason, and before the pointer is cleared, so
    // that no message meets a null list.
    qInstallMessageHandler(previousMessageHandler);
    capturedMessages = nullptr;
    QCOMPARE(handlerCalls, QList<int>({1, 1, 1}));
    for (const QString &message : std::as_const(messages)) {
        QVERIFY2(!message.contains(QStringLiteral("Hunter2")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("validateLogin")), qPrintable(message));
    }
}

void WebFetchTest::dotSegmentIsAFailedRequestAndNothingIsSent_data() {
    QTest::addColumn<QString>("url");
    // Goes through serviceURL(), so these rows cover account data typed by a user, while the
    // percent-encoded rows below pass in finished URLs.
    const auto login = [this](const QString &account, const QString &password) {
        return client.serviceURL(WebServiceClient::validateLoginEndpoint, {account, password});
    };
    QTest::newRow("password ..") << login(QStringLiteral("demo"), QStringLiteral(".."));
    QTest::newRow("account .") << login(QStringLiteral("."), QStringLiteral("secret"));
    QTest::newRow("hub name ..") << client.serviceURL(
        WebServiceClient::insertAccountGrillorasEndpoint,
        {QStringLiteral("42"), QStringLiteral("AC:67"), QStringLiteral("..")});
    // URL rules treat %2E as a dot, in capitals or small letters and also when mixed with a plain
    // dot, so a check for the literal ".." alone would let these three rows through.
    QTest::newRow("percent-encoded ..") << service.baseURL() + QStringLiteral("validateLogin/demo/%2E%2E");
    QTest::newRow("percent-encoded . in lower case")
        << service.baseURL() + QStringLiteral("validateLogin/%2e/x");
    QTest::newRow("one dot encoded, one not")
        << service.baseURL() + QStringLiteral("validateLogin/demo/.%2E");
}

// "validateLogin/demo/.." would reach the service as "validateLogin": another request than the one built.
void WebFetchTest::dotSegmentIsAFailedRequestAndNothingIsSent() {
    QFETCH(QString, url);
    // Two fetches that must not be sent are followed by one that must. The list then has to hold
    // one path; a dot request that was sent, even as a shortened path, would appear as a further
    // entry.
    service.clearReceivedPaths();
    const AwaitedJSON json = awaitJSON(client, url);
    QVERIFY(!json.calledBeforeReturn);
    QCOMPARE(json.handlerCalls, 1);
    QVERIFY(json.reply.isNull());
    const AwaitedText text = awaitText(client, url);
    QCOMPARE(text.handlerCalls, 1);
    QCOMPARE(text.body, std::optional<QString>());

    // A request after them is the first the service sees.
    awaitJSON(client, validateLoginURL(service.baseURL()));
    QCOMPARE(service.receivedPaths(),
             QStringList{QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/validateLogin/demo/secret")});
}

void WebFetchTest::dotsInLongerSegmentsArriveAsBuilt_data() {
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<QString>("path");

    QTest::newRow("three dots") << QStringList{QStringLiteral("demo"), QStringLiteral("...")}
                                << QStringLiteral("demo/...");
    QTest::newRow("leading dot") << QStringList{QStringLiteral(".hidden"), QStringLiteral("x")}
                                 << QStringLiteral(".hidden/x");
    QTest::newRow("trailing dots") << QStringList{QStringLiteral("a.."), QStringLiteral("b.")}
                                   << QStringLiteral("a../b.");
    // Only the space is encoded: ". ." becomes .%20. and " .." becomes %20.., so neither is a dot
    // segment any more.
    QTest::newRow("dots and a space")
        << QStringList{QStringLiteral(". ."), QStringLiteral(" ..")} << QStringLiteral(".%20./%20..");
    // A percent sign typed by the user is data, so it becomes %25 and the segment arrives as
    // %252E%252E. Left alone, it would be read as "..".
    QTest::newRow("typed %2E") << QStringList{QStringLiteral("%2E%2E"), QStringLiteral("x")}
                               << QStringLiteral("%252E%252E/x");
    // The empty last segment still counts: it shows as the slash at the end of the path.
    QTest::newRow("empty segment next to dots")
        << QStringList{QStringLiteral("..x"), QString()} << QStringLiteral("..x/");
}

void WebFetchTest::dotsInLongerSegmentsArriveAsBuilt() {
    QFETCH(QStringList, segments);
    QFETCH(QString, path);
    service.clearReceivedPaths();
    const QString url = client.serviceURL(WebServiceClient::validateLoginEndpoint, segments);
    // Compares the URL as built, and below the path as received. A mismatch in the second alone
    // means that the path was changed on its way out.
    QCOMPARE(url, service.baseURL() + QStringLiteral("validateLogin/") + path);
    QCOMPARE(awaitJSON(client, url).handlerCalls, 1);
    QCOMPARE(service.receivedPaths(),
             QStringList{QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/validateLogin/") + path});
}

void WebFetchTest::redirectIsAFailedRequest_data() {
    QTest::addColumn<int>("status");
    QTest::newRow("301") << 301;
    QTest::newRow("302") << 302;
    QTest::newRow("307") << 307;
}

// A body that would decode (as JSON and as text) is still no answer when it comes with a redirect, and
// the redirect is not followed.
void WebFetchTest::redirectIsAFailedRequest() {
    QFETCH(int, status);
    service.misbehave(Misbehaviour::Redirect);
    // The target is GetLatestFirmware/10 on the same trusted service, while the request asks for
    // /9. A followed redirect would therefore succeed and leave a /10 among the received paths;
    // the test expects /9 twice, once for each fetch.
    service.setRedirect(status, (service.baseURL() + QStringLiteral("GetLatestFirmware/10")).toUtf8());
    service.setFixedBody(R"({"GetLatestFirmwareResult":10.5})");
    service.clearReceivedPaths();

    const QString url = service.baseURL() + QStringLiteral("GetLatestFirmware/9");
    const AwaitedJSON json = awaitJSON(client, url);
    QCOMPARE(json.handlerCalls, 1);
    QVERIFY(json.reply.isNull());
    const AwaitedText text = awaitText(client, url);
    QCOMPARE(text.handlerCalls, 1);
    QCOMPARE(text.body, std::optional<QString>());
    const QString sent = QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/GetLatestFirmware/9");
    QCOMPARE(service.receivedPaths(), QStringList({sent, sent}));
}

// The stand-in keeps connections open, as HTTP/1.1 services do, and the client uses one for many
// requests. A connection carries the trust it was made with, which is why every test of an untrusted
// certificate has a server of its own.
void WebFetchTest::requestsShareOneConnection() {
    StandinAccountService ownService;
    QVERIFY(ownService.start());
    WebServiceClient ownClient;
    ownClient.addTrustedCertificate(ownService.certificate());
    const QString url = validateLoginURL(ownService.baseURL());
    for (int request = 0; request < 5; ++request)
        QCOMPARE(compactJSON(awaitJSON(ownClient, url).reply), QByteArray(R"({"data":[{"Id":"0"}]})"));
    QCOMPARE(ownService.connectionsAccepted(), 1);

    // From here the service closes a connection after answering on it. The count goes from 1 to 3:
    // the first request uses up the open connection and the other two need one each.
    ownService.setKeepsConnectionsOpen(false);
    for (int request = 0; request < 3; ++request)
        QCOMPARE(compactJSON(awaitJSON(ownClient, url).reply), QByteArray(R"({"data":[{"Id":"0"}]})"));
    // The first of these still went over the open connection, which its answer then closed.
    QCOMPARE(ownService.connectionsAccepted(), 3);
}

void WebFetchTest::requestsOutWhenTheClientGoesEndWithoutHandler() {
    service.misbehave(Misbehaviour::NeverAnswer);
    const HoldCount screen;
    int handlerCalls = 0;
    {
        WebServiceClient goingClient;
        goingClient.addTrustedCertificate(service.certificate());
        goingClient.fetchJSON(validateLoginURL(service.baseURL()), screen.take(),
                              [&handlerCalls](const QJsonDocument &) { ++handlerCalls; });
        // The list still holds paths from earlier tests, so the wait is for one more than it has
        // now. Only then is the request really with the service, and destroying the client
        // interrupts a request in progress.
        const int receivedBefore = int(service.receivedPaths().size());
        QTRY_COMPARE_WITH_TIMEOUT(int(service.receivedPaths().size()), receivedBefore + 1, 30000);
        // This one fails without being sent, but its handler has not been called yet when the
        // client goes. Its hold must be released and its handler dropped, like those of the
        // request that is out.
        goingClient.fetchJSON(QStringLiteral("no url"), screen.take(),
                              [&handlerCalls](const QJsonDocument &) { ++handlerCalls; });
    }
    // Runs the event loop for a while, so that a handler call still queued would arrive and be
    // counted.
    QTest::qWait(100);
    QCOMPARE(handlerCalls, 0);
    QCOMPARE(screen.count(), 0);
}

void WebFetchTest::requestIsSentOnceWhenTheConnectionCloses_data() {
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<bool>("overAnOpenConnection");

    // Five endpoints with two rows each give ten rows. The empty QString among the address fields
    // makes an empty segment, so that path has two slashes in a row and has to arrive that way.
    const QList<std::pair<QString, QStringList>> requests{
        {WebServiceClient::validateLoginEndpoint, {QStringLiteral("demo"), QStringLiteral("secret")}},
        {WebServiceClient::getAccountsEndpoint, {QStringLiteral("1")}},
        {WebServiceClient::insertAccountEndpoint,
         {QStringLiteral("new"), QStringLiteral("pw"), QStringLiteral("guest"), QStringLiteral("a@b.example"),
          QStringLiteral("Ann"), QStringLiteral("1 Main St"), QString(), QStringLiteral("Austin"),
          QStringLiteral("TX"), QStringLiteral("USA"), QStringLiteral("78701")}},
        {WebServiceClient::insertAccountGrillorasEndpoint,
         {QStringLiteral("1"), QStringLiteral("AC:67:B2:1F:3C:90"), QStringLiteral("Patio")}},
        {WebServiceClient::getLatestFirmwareEndpoint, {QStringLiteral("10")}},
    };
    for (const auto &[endpoint, segments] : requests) {
        QTest::addRow("%s, new connection", qPrintable(endpoint)) << endpoint << segments << false;
        QTest::addRow("%s, connection kept open", qPrintable(endpoint)) << endpoint << segments << true;
    }
}

// The service may have acted on a request whose connection then closed; sending it again could make a
// second account or register the hub twice. The HTTP stack would send it again over a new connection.
void WebFetchTest::requestIsSentOnceWhenTheConnectionCloses() {
    QFETCH(QString, endpoint);
    QFETCH(QStringList, segments);
    QFETCH(bool, overAnOpenConnection);
    // A new client has no connection yet, which is what the "new connection" rows need. The other
    // rows make a login first, so that the tested request finds an open one.
    WebServiceClient rowClient;
    rowClient.setServiceBaseURL(service.baseURL());
    rowClient.addTrustedCertificate(service.certificate());
    if (overAnOpenConnection)
        QCOMPARE(awaitJSON(rowClient, validateLoginURL(service.baseURL())).handlerCalls, 1);
    // Comes after that first login, so its path is not counted, and before the service starts to
    // close without answering, so the login itself is answered.
    service.clearReceivedPaths();
    service.misbehave(Misbehaviour::CloseWithoutAnswer);

    const QString url = rowClient.serviceURL(endpoint, segments);
    const AwaitedJSON json = awaitJSON(rowClient, url);
    QCOMPARE(json.handlerCalls, 1);
    QVERIFY(json.reply.isNull());
    // Cuts the scheme, host and port off the URL, leaving the encoded path that the service should
    // have received exactly once.
    const QString path = url.mid(url.indexOf(QStringLiteral("/GrilloraAPI/")));
    QCOMPARE(service.receivedPaths(), QStringList{path});

    // The client is not stuck: the next request is answered.
    service.misbehave(Misbehaviour::None);
    QCOMPARE(compactJSON(awaitJSON(rowClient, validateLoginURL(service.baseURL())).reply),
             QByteArray(R"({"data":[{"Id":"0"}]})"));
}

// An idle connection the service has closed is not used again: the next request goes out once, over a new
// connection, and is answered.
void WebFetchTest::idleConnectionClosedByTheServiceIsNotUsed() {
    StandinAccountService ownService;
    QVERIFY(ownService.start());
    WebServiceClient ownClient;
    ownClient.addTrustedCertificate(ownService.certificate());
    const QString url = validateLoginURL(ownService.baseURL());
    QCOMPARE(compactJSON(awaitJSON(ownClient, url).reply), QByteArray(R"({"data":[{"Id":"0"}]})"));
    QCOMPARE(ownService.openConnections(), 1);

    ownService.closeIdleConnections();
    // Waiting here runs the event loop and ends when the service's side is closed. The client's
    // side may learn of it later, hence the further wait below.
    QTRY_COMPARE_WITH_TIMEOUT(ownService.openConnections(), 0, 30000);
    // The HTTP stack notices the close on its own thread and tells nobody. A request made in the same
    // moment is written to the closed connection, cannot be told from one the service received, and
    // fails rather than being sent again.
    QTest::qWait(1000);
    ownService.clearReceivedPaths();
    QCOMPARE(compactJSON(awaitJSON(ownClient, url).reply), QByteArray(R"({"data":[{"Id":"0"}]})"));
    QCOMPARE(ownService.receivedPaths(),
             QStringList{QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/validateLogin/demo/secret")});
    // One connection for the first request and one for the second. A count of 1 would mean that
    // the old connection was used again.
    QCOMPARE(ownService.connectionsAccepted(), 2);
}

// The service's close has reached this side's system, but the client has not run since: the request goes
// out once, over a new connection, and is answered, where on the closing connection it would fail.
void WebFetchTest::connectionShowingItsEndIsNotUsed() {
    StandinAccountService ownService;
    QVERIFY(ownService.start());
    WebServiceClient ownClient;
    ownClient.addTrustedCertificate(ownService.certificate());
    const QString url = validateLoginURL(ownService.baseURL());
    QCOMPARE(compactJSON(awaitJSON(ownClient, url).reply), QByteArray(R"({"data":[{"Id":"0"}]})"));
    ownService.clearReceivedPaths();

    // Nothing between this call and the next fetch may run the event loop. A qWait() or QTRY_
    // macro here would let the client learn of the close in the usual way, and the test would only
    // repeat the one before it.
    ownService.closeIdleConnections();
    QVERIFY(arrivedFromTheService(ownService.port()));
    QCOMPARE(compactJSON(awaitJSON(ownClient, url).reply), QByteArray(R"({"data":[{"Id":"0"}]})"));
    QCOMPARE(ownService.receivedPaths(),
             QStringList{QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/validateLogin/demo/secret")});
    QCOMPARE(ownService.connectionsAccepted(), 2);
}

// A service that closes idle connections after as long as the client's limit: its close and a request
// after that time cross, and the request would fail. The client takes a new connection instead, and sends
// the request once.
void WebFetchTest::connectionIdleOverTheLimitIsNotUsed() {
    StandinAccountService ownService;
    QVERIFY(ownService.start());
    ownService.misbehave(Misbehaviour::IdleCloseMeetsRequest);
    // The service's limit is taken from the client's own constant, so the two stay equal if that
    // constant changes.
    ownService.closeIdleConnectionsAfter(ServiceConnections::idleReuseLimit);
    WebServiceClient ownClient;
    ownClient.addTrustedCertificate(ownService.certificate());
    const QString url = validateLoginURL(ownService.baseURL());
    QCOMPARE(compactJSON(awaitJSON(ownClient, url).reply), QByteArray(R"({"data":[{"Id":"0"}]})"));
    ownService.clearReceivedPaths();

    // qWait() takes milliseconds, so idleReuseLimit has to be counted in milliseconds too. The
    // extra 200 ms puts the next request clearly past the limit, when the client must no longer
    // use the old connection.
    QTest::qWait(int(ServiceConnections::idleReuseLimit.count()) + 200);
    QCOMPARE(compactJSON(awaitJSON(ownClient, url).reply), QByteArray(R"({"data":[{"Id":"0"}]})"));
    QCOMPARE(ownService.receivedPaths(),
             QStringList{QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/validateLogin/demo/secret")});
    QCOMPARE(ownService.connectionsAccepted(), 2);
}

void WebFetchTest::answerWithoutBodyLeavesItsConnectionToTheNext_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("connections");

    // The head announces a chunked body and then stops. A client that believed it would wait for a
    // first chunk until its time-out.
    const QByteArray noContent = "HTTP/1.1 204 No Content\r\nTransfer-Encoding: chunked\r\n\r\n";
    QTest::newRow("204 chunked") << noContent << 1;
    QTest::newRow("304 chunked") << QByteArray(
                                        "HTTP/1.1 304 Not Modified\r\nTransfer-Encoding: chunked\r\n\r\n")
                                 << 1;
    // Bytes no request asked for: the next answer must not start with them.
    QTest::newRow("204 chunked, then a last chunk") << noContent + "0\r\n\r\n" << 2;
}

// A 204 or 304 answer ends at its head, whatever its transfer coding says: the request fails at once (no
// body, and a 304 is no answer to a GET without conditions), and its connection carries the next request,
// unless more came after the head.
void WebFetchTest::answerWithoutBodyLeavesItsConnectionToTheNext() {
    QFETCH(QByteArray, answer);
    QFETCH(int, connections);
    StandinAccountService ownService;
    QVERIFY(ownService.start());
    ownService.misbehave(Misbehaviour::FixedAnswer);
    ownService.setFixedAnswer(answer);
    WebServiceClient ownClient;
    ownClient.addTrustedCertificate(ownService.certificate());
    const QString url = validateLoginURL(ownService.baseURL());

    const AwaitedJSON first = awaitJSON(ownClient, url);
    QCOMPARE(first.handlerCalls, 1);
    QVERIFY(first.reply.isNull());
    // The second request has to be answered in both cases; only the number of connections tells
    // whether the first one was kept or dropped.
    ownService.misbehave(Misbehaviour::None);
    QCOMPARE(compactJSON(awaitJSON(ownClient, url).reply), QByteArray(R"({"data":[{"Id":"0"}]})"));
    const QString path = QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/validateLogin/demo/secret");
    QCOMPARE(ownService.receivedPaths(), QStringList({path, path}));
    QCOMPARE(ownService.connectionsAccepted(), connections);
}

void WebFetchTest::answerEndedByTheConnection_data() {
    QTest::addColumn<Misbehaviour>("misbehaviour");
    // Where the answer is cut: a negative value counts back from its end, and 1000 lies beyond its
    // end, so nothing is cut. With -2 the body loses "5}" and ends in ":10".
    QTest::addColumn<qsizetype>("cut");
    QTest::addColumn<std::optional<QString>>("text");

    const QString whole = QStringLiteral(R"({"GetLatestFirmwareResult":105})");
    QTest::newRow("closed with close_notify after the body")
        << Misbehaviour::EndsWithCloseNotify << qsizetype(1000) << std::optional<QString>(whole);
    QTest::newRow("cut without close_notify after the body")
        << Misbehaviour::EndsWithBareClose << qsizetype(1000) << std::optional<QString>();
    QTest::newRow("cut without close_notify inside the body")
        << Misbehaviour::EndsWithBareClose << qsizetype(-2) << std::optional<QString>();
}

// An answer without a length ends with its connection: it is whole only when the service closed the
// connection with TLS's close_notify. A bare TCP close, which anyone on the path can make, could have cut
// it anywhere ("...:10" of "...:105}").
void WebFetchTest::answerEndedByTheConnection() {
    QFETCH(Misbehaviour, misbehaviour);
    QFETCH(qsizetype, cut);
    QFETCH(std::optional<QString>, text);
    service.misbehave(misbehaviour);
    service.setFixedBody(R"({"GetLatestFirmwareResult":105})");
    service.setAnswerCut(cut);
    service.clearReceivedPaths();

    // Fetched as text because text has no syntax that could reveal the loss: the shortened body is
    // valid UTF-8, and only the way the connection ended gives it away.
    const AwaitedText fetched = awaitText(client, service.baseURL() + QStringLiteral("GetLatestFirmware/10"));
    QCOMPARE(fetched.handlerCalls, 1);
    QCOMPARE(fetched.body, text);
    QCOMPARE(service.receivedPaths(),
             QStringList{QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/GetLatestFirmware/10")});
}

void WebFetchTest::answerCutShortIsAFailedRequest_data() {
    QTest::addColumn<qsizetype>("cut");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<std::optional<QString>>("text");

    // White space after the object, so that the body without its last bytes is still a JSON object.
    const QByteArray body = QByteArray(R"({"data":[{"Id":"7"}]})") + "        ";
    // "HTTP/1.1 " is nine bytes long, so this cut falls just before the status code.
    QTest::newRow("in the status line") << qsizetype(9) << QByteArray("null") << std::optional<QString>();
    QTest::newRow("in the header lines") << qsizetype(40) << QByteArray("null") << std::optional<QString>();
    QTest::newRow("head whole, no body") << -body.size() << QByteArray("null") << std::optional<QString>();
    // The body is 21 bytes of JSON and 8 spaces. Without its last three bytes it still parses, so
    // only comparing the received length with the announced one can show that it is incomplete.
    QTest::newRow("body without its last bytes")
        << qsizetype(-3) << QByteArray("null") << std::optional<QString>();
    QTest::newRow("whole answer, then closed") << qsizetype(1000) << QByteArray(R"({"data":[{"Id":"7"}]})")
                                               << std::optional<QString>(QString::fromLatin1(body));
}

// Nothing of an answer cut short is handed on, and the request is not sent again.
void WebFetchTest::answerCutShortIsAFailedRequest() {
    QFETCH(qsizetype, cut);
    QFETCH(QByteArray, json);
    QFETCH(std::optional<QString>, text);
    service.misbehave(Misbehaviour::CloseMidAnswer);
    // Has to be the same body as in the _data function: the row that cuts off the whole body uses
    // its size, 29, and would otherwise cut somewhere else.
    service.setFixedBody(QByteArray(R"({"data":[{"Id":"7"}]})") + "        ");
    service.setAnswerCut(cut);
    service.clearReceivedPaths();

    const QString url = service.baseURL() + QStringLiteral("getAccounts/7");
    const AwaitedJSON fetchedJSON = awaitJSON(client, url);
    QCOMPARE(fetchedJSON.handlerCalls, 1);
    QCOMPARE(compactJSON(fetchedJSON.reply), json);
    const AwaitedText fetchedText = awaitText(client, url);
    QCOMPARE(fetchedText.handlerCalls, 1);
    QCOMPARE(fetchedText.body, text);
    const QString path = QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/getAccounts/7");
    QCOMPARE(service.receivedPaths(), QStringList({path, path}));
}

void WebFetchTest::bodyOverTheLimitIsAFailedRequest_data() {
    QTest::addColumn<Misbehaviour>("misbehaviour");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("reply");

    // Repeats the limit the client applies, so a change there has to be made here too.
    // arrayOfSize() pads an empty array with spaces, 1,048,574 of them for the first row, so the
    // body parses at any size and only its length can make it fail. The size must be at least 2,
    // for the brackets.
    const qsizetype limit = 1024 * 1024;
    const auto arrayOfSize = [](qsizetype size) { return '[' + QByteArray(size - 2, ' ') + ']'; };
    // The limit is inclusive: exactly 1 MiB is accepted, and one byte more is refused.
    QTest::newRow("1 MiB") << Misbehaviour::FixedBody << arrayOfSize(limit) << QByteArray("[]");
    QTest::newRow("1 MiB and one byte")
        << Misbehaviour::FixedBody << arrayOfSize(limit + 1) << QByteArray("null");
    QTest::newRow("10 MB") << Misbehaviour::FixedBody << arrayOfSize(10'000'000) << QByteArray("null");
    QTest::newRow("endless, no length given")
        << Misbehaviour::EndlessBody << QByteArray() << QByteArray("null");
}

// A body over 1 MiB is not read on: the reply is a failed request and its connection is dropped. A body
// within the limit is taken, and its connection kept.
void WebFetchTest::bodyOverTheLimitIsAFailedRequest() {
    QFETCH(Misbehaviour, misbehaviour);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, reply);
    StandinAccountService ownService;
    QVERIFY(ownService.start());
    ownService.misbehave(misbehaviour);
    ownService.setFixedBody(body);
    WebServiceClient ownClient;
    ownClient.addTrustedCertificate(ownService.certificate());

    const AwaitedJSON fetched = awaitJSON(ownClient, ownService.baseURL() + QStringLiteral("getAccounts/1"));
    QCOMPARE(fetched.handlerCalls, 1);
    QCOMPARE(compactJSON(fetched.reply), reply);
    QCOMPARE(ownService.receivedPaths(),
             QStringList{QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/getAccounts/1")});
    // A refused body leaves no connection open and an accepted one leaves one. The service learns
    // of a drop only through its event loop, so the count is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(ownService.openConnections(), reply == "null" ? 0 : 1, 30000);
}

void WebFetchTest::answerOverTheLimitsIsAFailedRequest_data() {
    QTest::addColumn<Misbehaviour>("misbehaviour");
    QTest::addColumn<qint64>("writtenAtMost"); // bytes of the answer the service got out; 0: not bounded
    // The bound is far above the 64 KiB at which the client stops, to leave room for what the
    // socket buffers take in, but far below what an endless head would send in the time-out.
    QTest::newRow("header lines without end") << Misbehaviour::EndlessHead << qint64(4 * 1024 * 1024);
    QTest::newRow("1 MiB of header lines, then a valid body") << Misbehaviour::OversizedHead << qint64(0);
    // Each chunk takes more than 1,000 bytes on the wire for one byte of body, so 2 MiB received
    // hold only about 2,000 bytes of body. The 1 MiB body limit would not stop this for a very
    // long time; the limit on the whole answer does.
    QTest::newRow("one-byte chunks with 1,000-byte extensions without end")
        << Misbehaviour::EndlessChunks << qint64(6 * 1024 * 1024);
}

// A head over 64 KiB, or an answer over 2 MiB in all, is not read on: the failure comes as soon as the limit
// is passed, long before the 60 s time-out (the wait gives up after 30 s), and the connection is dropped.
// What an endless answer got out before the drop is what the client read plus what the loopback's socket
// buffers hold, where reading on would take everything sent until the time-out.
void WebFetchTest::answerOverTheLimitsIsAFailedRequest() {
    QFETCH(Misbehaviour, misbehaviour);
    QFETCH(qint64, writtenAtMost);
    StandinAccountService ownService;
    QVERIFY(ownService.start());
    ownService.misbehave(misbehaviour);
    WebServiceClient ownClient;
    ownClient.addTrustedCertificate(ownService.certificate());

    const AwaitedJSON fetched = awaitJSON(ownClient, validateLoginURL(ownService.baseURL()));
    QCOMPARE(fetched.handlerCalls, 1);
    QCOMPARE(compactJSON(fetched.reply), QByteArray("null"));
    QCOMPARE(ownService.receivedPaths(),
             QStringList{QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/validateLogin/demo/secret")});
    QTRY_COMPARE_WITH_TIMEOUT(ownService.openConnections(), 0, 30000);
    // Compared only after the connection has closed, when the service can write no more and the
    // number is final. The message prints it, which helps to tell a slightly tight bound from a
    // client that reads on.
    if (writtenAtMost > 0)
        QVERIFY2(ownService.answerBytesWritten() <= writtenAtMost,
                 qPrintable(QString::number(ownService.answerBytesWritten())));
}

// The stand-in answers the login with "Id":"\ud800": the client hands on no text for it.
void WebFetchTest::loneSurrogateIdIsNoText() {
    service.misbehave(Misbehaviour::LoneSurrogateId);
    // The Id is null while the object around it is kept, so a caller sees an answered login
    // without a usable Id, not a failed request.
    QCOMPARE(compactJSON(awaitJSON(client, validateLoginURL(service.baseURL())).reply),
             QByteArray(R"({"data":[{"Id":null}]})"));
}

// Makes a QCoreApplication, so the tests run without a display. The moc file is included below
// because the class with Q_OBJECT is defined in this source file, and it has to follow the
// definition.
QTEST_GUILESS_MAIN(WebFetchTest)
#include "tst_web_fetch.moc"
