/*
 * Runs the web client against a StandinAccountService over TLS on loopback and checks what the
 * endpoints answer and store. Tests of replies fetch through the client and compare compact JSON
 * or text; those about status lines, headers and open connections use a raw TLS socket and compare
 * bytes. Service and client are shared: initTestCase starts the service, gives the client its
 * address and certificate and seeds one account. Before each test only the misbehaviour is reset,
 * so accounts, hubs and recorded paths carry over, and tests count from what is there, clear it or
 * add their own account.
 */
#include "AwaitedFetch.h"
#include "StandinAccountService.h"
#include "WebServiceClient.h"

#include <QSslSocket>
#include <QTest>

namespace {
using Account = StandinAccountService::Account;

// The password holds a space and a slash, so that a login with it also passes through
// percent-encoding. getAccountsAnswersTheRecord spells out these values, so a change here has to
// be made there too.
Account grillerAccount() {
    Account account;
    account.accountLogin = QStringLiteral("griller");
    account.password = QStringLiteral("pass word/1");
    account.guestPassword = QStringLiteral("guest pw");
    account.email = QStringLiteral("griller@example.com");
    account.name = QStringLiteral("Gina Griller");
    account.address1 = QStringLiteral("1 Main St");
    account.address2 = QStringLiteral("Apt 2");
    account.city = QStringLiteral("Springfield");
    account.state = QStringLiteral("OR");
    account.country = QStringLiteral("USA");
    account.zipCode = QStringLiteral("97477");
    return account;
}

// Positions 2 to 12 of a save: the empty segment, then the fields in their order.
QStringList saveSegmentsAfterAccount(const QString &password, const QString &name) {
    // With the account in front this makes the twelve segments of a save. The fixed values all
    // differ from those of grillerAccount(), so a field the service failed to store would show.
    return {QString(),
            password,
            QStringLiteral("new@example.com"),
            name,
            QStringLiteral("2 Side St"),
            QStringLiteral("nil"),
            QStringLiteral("Shelbyville"),
            QStringLiteral("WA"),
            QStringLiteral("Canada"),
            QStringLiteral("V5K 0A1 "),
            QStringLiteral("new guest")};
}

// The id is put in without JSON escaping, which suits ids without quotes or backslashes. The text
// has to match the compact form byte for byte, so it has no spaces.
QByteArray idReply(const QString &id) {
    return R"({"data":[{"Id":")" + id.toUtf8() + R"("}]})";
}

// The target goes out as given and must be encoded already. Extra headers have to bring their own
// CRLF, because the blank line that ends the head follows them directly.
QByteArray getRequest(const QByteArray &target, const QByteArray &extraHeaders = {}) {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders + "\r\n";
}

// Everything the stand-in sends on one connection of its own after the requests were written, up to
// the moment it closes it or, when it keeps it open, until expectedSize bytes have come (the stand-in
// runs on this thread, so the socket is driven by the event loop, not by blocking waits).
struct RawExchange {
    QByteArray received;
    bool closedByService = false;
};

// The default of -1 means that only a close by the service, or the 30 s limit, ends the wait. Pass
// a size when the connection is expected to stay open, or the call takes the full 30 s.
RawExchange rawExchange(const StandinAccountService &service, const QByteArray &requests,
                        qsizetype expectedSize = -1) {
    QSslSocket socket;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Replaces the system's authorities: the handshake completes only with a certificate that this
    // one vouches for, and the requests are not written before it has completed.
    tls.setCaCertificates({service.certificate()});
    socket.setSslConfiguration(tls);
    RawExchange exchange;
    QObject::connect(&socket, &QSslSocket::encrypted, &socket,
                     [&socket, &requests]() { socket.write(requests); });
    QObject::connect(&socket, &QIODevice::readyRead, &socket,
                     [&]() { exchange.received += socket.readAll(); });
    QObject::connect(&socket, &QAbstractSocket::disconnected, &socket,
                     [&exchange]() { exchange.closedByService = true; });
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), service.port());
    const bool ended = QTest::qWaitFor(
        [&]() {
            return exchange.closedByService ||
                   (expectedSize >= 0 && exchange.received.size() >= expectedSize);
        },
        30000);
    Q_UNUSED(ended);     // the caller compares what came
    // This is QObject::disconnect, not a network close: it detaches the lambdas, which refer to
    // locals of this function, before the socket is destroyed.
    socket.disconnect(); // its own closing below is not the service's
    return exchange;
}

// The whole response to one request that asks for the connection to be closed.
QByteArray rawResponse(const StandinAccountService &service, const QByteArray &target) {
    // When the service leaves the connection open, the words "not closed" take the place of the
    // response, so the caller's comparison fails even if a full response came.
    const RawExchange exchange = rawExchange(service, getRequest(target, "Connection: close\r\n"));
    return exchange.closedByService ? exchange.received : QByteArray("not closed");
}

// The order of the headers is part of what is compared. connectionHeader is either empty or a
// whole line with its CRLF, since the blank line follows at once.
QByteArray okResponse(const QByteArray &body, const QByteArray &connectionHeader = {}) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n" + connectionHeader + "\r\n" + body;
}
} // namespace

class StandinServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void validateLoginMatchesLoginOrEmailAndPassword_data();
    void validateLoginMatchesLoginOrEmailAndPassword();
    void getAccountsAnswersTheRecord();
    void getAccountsSaveStoresTheChanges();
    void insertAccountCreatesOnceAndRefusesADuplicate();
    void insertAccountGrillorasStoresTheHub();
    void getLatestFirmwareHoldsTheVersionAtCharacter27_data();
    void getLatestFirmwareHoldsTheVersionAtCharacter27();
    void unknownRequestsGet404_data();
    void unknownRequestsGet404();
    void responsesAreHTTP11WithLengthAndClose();
    void connectionStaysOpenForTheNextRequest_data();
    void connectionStaysOpenForTheNextRequest();
    void idleConnectionIsClosedAfterTheSetTime();
    void pathsAreRecordedAsSent();
    void answerLateStillAnswers();

private:
    QString url(const QString &endpoint, const QStringList &segments) const {
        return client.serviceURL(endpoint, segments);
    }

    StandinAccountService service;
    WebServiceClient client;
    // The service picks the id when the account is added, so expected replies are built from it.
    QString grillerId;
};

// The service must be started before its port and address are used. A failed check here makes Qt
// Test skip the tests, which would have nothing to talk to.
void StandinServiceTest::initTestCase() {
    QVERIFY(service.start());
    QCOMPARE(service.baseURL(),
             QStringLiteral("https://127.0.0.1:%1/GrilloraAPI/RestServiceImpl.svc/").arg(service.port()));
    client.setServiceBaseURL(service.baseURL());
    client.addTrustedCertificate(service.certificate());
    grillerId = service.addAccount(grillerAccount());
    service.setLatestFirmware(10, QStringLiteral("10.5"));
    service.setLatestFirmware(11, QStringLiteral("11.25"));
}

// Runs before every test row, so a row that made the service misbehave does not affect the next.
// The answer delay, idle close and keep-open setting are not reset here; a test that alters one of
// the last two sets it back itself.
void StandinServiceTest::init() {
    service.misbehave(StandinAccountService::Misbehaviour::None);
}

void StandinServiceTest::validateLoginMatchesLoginOrEmailAndPassword_data() {
    QTest::addColumn<QString>("loginOrEmail");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("login name") << QStringLiteral("griller") << QStringLiteral("pass word/1") << true;
    QTest::newRow("e-mail") << QStringLiteral("griller@example.com") << QStringLiteral("pass word/1") << true;
    QTest::newRow("wrong password") << QStringLiteral("griller") << QStringLiteral("pass word/2") << false;
    // Passwords are compared exactly: the trailing space arrives as %20 and is not trimmed.
    QTest::newRow("password with a space more")
        << QStringLiteral("griller") << QStringLiteral("pass word/1 ") << false;
    QTest::newRow("login in other case")
        << QStringLiteral("Griller") << QStringLiteral("pass word/1") << false;
    QTest::newRow("unknown login") << QStringLiteral("nobody") << QStringLiteral("pass word/1") << false;
    QTest::newRow("another account's name")
        << QStringLiteral("Gina Griller") << QStringLiteral("pass word/1") << false;
}

void StandinServiceTest::validateLoginMatchesLoginOrEmailAndPassword() {
    QFETCH(QString, loginOrEmail);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    const AwaitedJSON fetched =
        awaitJSON(client, url(WebServiceClient::validateLoginEndpoint, {loginOrEmail, password}));
    QCOMPARE(compactJSON(fetched.reply), idReply(accepted ? grillerId : QStringLiteral("0")));
}

void StandinServiceTest::getAccountsAnswersTheRecord() {
    // The keys stand in alphabetical order because QJsonObject sorts them, whatever order the
    // service sent them in.
    const QByteArray record =
        R"({"data":[{"AccountLogin":"griller","Address1":"1 Main St","Address2":"Apt 2","City":"Springfield",)"
        R"("Country":"USA","Email":"griller@example.com","GuestPassword":"guest pw","Id":")" +
        grillerId.toUtf8() +
        R"(","Name":"Gina Griller","Password":"pass word/1","State":"OR","ZipCode":"97477"}]})";
    QCOMPARE(compactJSON(awaitJSON(client, url(WebServiceClient::getAccountsEndpoint, {grillerId})).reply),
             record);
    // An unknown id gives an empty array here, where a refused login gives an entry with the id
    // "0".
    QCOMPARE(
        compactJSON(
            awaitJSON(client, url(WebServiceClient::getAccountsEndpoint, {QStringLiteral("999")})).reply),
        QByteArray(R"({"data":[]})"));
}

void StandinServiceTest::getAccountsSaveStoresTheChanges() {
    // The save works on an account of its own, so the seeded one keeps the values other tests log
    // in with.
    Account seeded = grillerAccount();
    seeded.accountLogin = QStringLiteral("editor");
    const QString id = service.addAccount(seeded);

    const QStringList segments =
        QStringList{id} + saveSegmentsAfterAccount(QStringLiteral("new pw/2"), QStringLiteral("nil"));
    QCOMPARE(compactJSON(awaitJSON(client, url(WebServiceClient::getAccountsEndpoint, segments)).reply),
             idReply(id));

    // Looks into the service's own store, as the reply to a save holds only the id. The login name
    // is not among the saved fields and has to stay as it was.
    const std::optional<Account> saved = service.account(id);
    QVERIFY(saved);
    QCOMPARE(saved->accountLogin, QStringLiteral("editor"));
    QCOMPARE(saved->password, QStringLiteral("new pw/2"));
    QCOMPARE(saved->email, QStringLiteral("new@example.com"));
    QCOMPARE(saved->name, QString()); // "nil"
    QCOMPARE(saved->address1, QStringLiteral("2 Side St"));
    QCOMPARE(saved->address2, QString());
    QCOMPARE(saved->city, QStringLiteral("Shelbyville"));
    QCOMPARE(saved->state, QStringLiteral("WA"));
    QCOMPARE(saved->country, QStringLiteral("Canada"));
    QCOMPARE(saved->zipCode, QStringLiteral("V5K 0A1 "));
    QCOMPARE(saved->guestPassword, QStringLiteral("new guest"));

    const QStringList unknown = QStringList{QStringLiteral("999")} +
                                saveSegmentsAfterAccount(QStringLiteral("x"), QStringLiteral("nil"));
    QCOMPARE(compactJSON(awaitJSON(client, url(WebServiceClient::getAccountsEndpoint, unknown)).reply),
             QByteArray(R"({"data":[]})"));
    QVERIFY(!service.account(QStringLiteral("999")));
}

void StandinServiceTest::insertAccountCreatesOnceAndRefusesADuplicate() {
    const QStringList segments =
        QStringList{QStringLiteral("newcomer")} +
        saveSegmentsAfterAccount(QStringLiteral("first pw"), QStringLiteral("New Comer"));
    const AwaitedJSON created = awaitJSON(client, url(WebServiceClient::insertAccountEndpoint, segments));
    const QString newId = created.reply[QStringLiteral("data")][0][QStringLiteral("Id")].toString();
    // "0" and "-1" are the ids of refusals: a failed login or an unknown account, and a login name
    // already taken.
    QVERIFY(newId != QStringLiteral("0") && newId != QStringLiteral("-1") && newId != grillerId);
    QCOMPARE(compactJSON(created.reply), idReply(newId));
    QCOMPARE(service.account(newId)->accountLogin, QStringLiteral("newcomer"));
    QCOMPARE(service.account(newId)->name, QStringLiteral("New Comer"));

    // Same login name with another password: the reply is "-1", and the stored password must still
    // be the first one, so the refusal changed nothing.
    const QStringList duplicate = QStringList{QStringLiteral("newcomer")} +
                                  saveSegmentsAfterAccount(QStringLiteral("other pw"), QStringLiteral("nil"));
    QCOMPARE(compactJSON(awaitJSON(client, url(WebServiceClient::insertAccountEndpoint, duplicate)).reply),
             idReply(QStringLiteral("-1")));
    QCOMPARE(service.account(newId)->password, QStringLiteral("first pw"));

    QCOMPARE(compactJSON(awaitJSON(client, url(WebServiceClient::validateLoginEndpoint,
                                               {QStringLiteral("newcomer"), QStringLiteral("first pw")}))
                             .reply),
             idReply(newId));
}

void StandinServiceTest::insertAccountGrillorasStoresTheHub() {
    // Hub ids run on from the number already stored, so with none before the first gets "1".
    // Counting from hubsBefore keeps the test independent of hubs stored earlier.
    const int hubsBefore = int(service.registeredHubs().size());
    const QStringList segments{grillerId, QStringLiteral("00:1E:C0:AA:BB:CC"),
                               QStringLiteral("Patio/Grill #2")};
    const QString hubId = QString::number(hubsBefore + 1);
    QCOMPARE(
        compactJSON(awaitJSON(client, url(WebServiceClient::insertAccountGrillorasEndpoint, segments)).reply),
        idReply(hubId));
    QCOMPARE(service.registeredHubs().size(), hubsBefore + 1);
    const StandinAccountService::RegisteredHub hub = service.registeredHubs().last();
    QCOMPARE(hub.accountId, grillerId);
    QCOMPARE(hub.macAddress, QStringLiteral("00:1E:C0:AA:BB:CC"));
    QCOMPARE(hub.name, QStringLiteral("Patio/Grill #2"));

    const QStringList unknownAccount{QStringLiteral("999"), QStringLiteral("00:1E:C0:AA:BB:CC"),
                                     QStringLiteral("Grill")};
    QCOMPARE(
        compactJSON(
            awaitJSON(client, url(WebServiceClient::insertAccountGrillorasEndpoint, unknownAccount)).reply),
        idReply(QStringLiteral("0")));
    QCOMPARE(service.registeredHubs().size(), hubsBefore + 1);
}

// {"GetLatestFirmwareResult": is 1 + 25 + 1 = 27 characters long, so index 27 is the first
// character of the version. An unknown major gives 0, and the two characters from there are then
// "0}", the closing brace included.
void StandinServiceTest::getLatestFirmwareHoldsTheVersionAtCharacter27_data() {
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("slice");

    QTest::newRow("major 10") << QStringLiteral("10") << QStringLiteral(R"({"GetLatestFirmwareResult":10.5})")
                              << QStringLiteral("10.5");
    QTest::newRow("major 11, five characters")
        << QStringLiteral("11") << QStringLiteral(R"({"GetLatestFirmwareResult":11.25})")
        << QStringLiteral("11.25");
    QTest::newRow("unknown major") << QStringLiteral("3")
                                   << QStringLiteral(R"({"GetLatestFirmwareResult":0})")
                                   << QStringLiteral("0}");
    QTest::newRow("negative major") << QStringLiteral("-1")
                                    << QStringLiteral(R"({"GetLatestFirmwareResult":0})")
                                    << QStringLiteral("0}");
}

void StandinServiceTest::getLatestFirmwareHoldsTheVersionAtCharacter27() {
    QFETCH(QString, major);
    QFETCH(QString, body);
    QFETCH(QString, slice);
    const AwaitedText fetched = awaitText(client, url(WebServiceClient::getLatestFirmwareEndpoint, {major}));
    QVERIFY(fetched.body);
    QCOMPARE(*fetched.body, body);
    QCOMPARE(fetched.body->mid(27, slice.size()), slice);
}

// These paths are sent as written, without passing through the client's URL building. Besides
// unknown names they try segment counts beside the accepted ones: 2 for validateLogin, 1 or 12 for
// getAccounts, 12 for insertAccount, 3 for a hub and 1 for the firmware.
void StandinServiceTest::unknownRequestsGet404_data() {
    QTest::addColumn<QString>("path"); // after the service's base path

    QTest::newRow("unknown endpoint") << QStringLiteral("deleteAccount/1");
    QTest::newRow("endpoint in other case") << QStringLiteral("validatelogin/griller/x");
    QTest::newRow("validateLogin one segment") << QStringLiteral("validateLogin/griller");
    QTest::newRow("validateLogin three segments")
        << QStringLiteral("validateLogin/griller/pass%20word%2F1/x");
    QTest::newRow("validateLogin slash after the last")
        << QStringLiteral("validateLogin/griller/pass%20word%2F1/");
    QTest::newRow("getAccounts no segment") << QStringLiteral("getAccounts");
    QTest::newRow("getAccounts two segments") << QStringLiteral("getAccounts/1/x");
    // 1, the empty segment and a to i make 11, one short of a save.
    QTest::newRow("getAccounts eleven segments") << QStringLiteral("getAccounts/1//a/b/c/d/e/f/g/h/i");
    // Twelve segments, but a save requires the second to be empty.
    QTest::newRow("getAccounts save with position 2 set")
        << QStringLiteral("getAccounts/1/x/a/b/c/d/e/f/g/h/i/j");
    QTest::newRow("insertAccount thirteen segments")
        << QStringLiteral("insertAccount/n//a/b/c/d/e/f/g/h/i/j/k");
    QTest::newRow("insertAccountGrilloras two segments") << QStringLiteral("insertAccountGrilloras/1/00:1E");
    QTest::newRow("GetLatestFirmware not a number") << QStringLiteral("GetLatestFirmware/10.5");
    QTest::newRow("GetLatestFirmware two segments") << QStringLiteral("GetLatestFirmware/10/1");
    QTest::newRow("segment not UTF-8") << QStringLiteral("validateLogin/%FF/x");
}

void StandinServiceTest::unknownRequestsGet404() {
    QFETCH(QString, path);
    const QByteArray response = rawResponse(service, "/GrilloraAPI/RestServiceImpl.svc/" + path.toUtf8());
    QVERIFY2(response.startsWith("HTTP/1.1 404 Not Found\r\n"), response.constData());
    QVERIFY2(response.endsWith("\r\n\r\n{\"error\":\"Not Found\"}"), response.constData());
}

void StandinServiceTest::responsesAreHTTP11WithLengthAndClose() {
    const QByteArray target = "/GrilloraAPI/RestServiceImpl.svc/validateLogin/griller/pass%20word%2F1";
    QCOMPARE(rawResponse(service, target), "HTTP/1.1 200 OK\r\n"
                                           "Content-Type: application/json\r\n"
                                           "Content-Length: " +
                                               QByteArray::number(idReply(grillerId).size()) +
                                               "\r\n"
                                               "Connection: close\r\n"
                                               "\r\n" +
                                               idReply(grillerId));
    // {"error":"Not Found"} is 21 bytes. A path outside the service's base gets the same answer as
    // an unknown endpoint under it.
    QCOMPARE(rawResponse(service, "/elsewhere"), QByteArray("HTTP/1.1 404 Not Found\r\n"
                                                            "Content-Type: application/json\r\n"
                                                            "Content-Length: 21\r\n"
                                                            "Connection: close\r\n"
                                                            "\r\n"
                                                            "{\"error\":\"Not Found\"}"));
}

// secondAnswered is false only for the service that closes every connection: the second request
// has been written by then but gets no answer.
void StandinServiceTest::connectionStaysOpenForTheNextRequest_data() {
    QTest::addColumn<bool>("keepOpen");
    QTest::addColumn<QByteArray>("secondRequestHeaders");
    QTest::addColumn<bool>("secondAnswered");
    QTest::addColumn<bool>("closedAfterwards");

    QTest::newRow("kept open") << true << QByteArray() << true << false;
    QTest::newRow("client asks to close after the second")
        << true << QByteArray("Connection: close\r\n") << true << true;
    QTest::newRow("service told to close every connection") << false << QByteArray() << false << true;
}

// Two requests written back to back on one connection: answered in order on it, as HTTP/1.1 servers do,
// unless one side closes it.
void StandinServiceTest::connectionStaysOpenForTheNextRequest() {
    QFETCH(bool, keepOpen);
    QFETCH(QByteArray, secondRequestHeaders);
    QFETCH(bool, secondAnswered);
    QFETCH(bool, closedAfterwards);
    service.setKeepsConnectionsOpen(keepOpen);
    const QByteArray base = "/GrilloraAPI/RestServiceImpl.svc/";
    const QByteArray firmware = R"({"GetLatestFirmwareResult":10.5})";
    const QByteArray login = idReply(grillerId);

    // A Connection line appears only where the connection ends: in the first answer when the
    // service closes each one, in the second when the request asked for it, in which case the same
    // header line serves for request and answer.
    const QByteArray firstExpected = okResponse(firmware, keepOpen ? QByteArray() : "Connection: close\r\n");
    const QByteArray secondExpected = okResponse(login, secondRequestHeaders);
    const RawExchange exchange =
        rawExchange(service,
                    getRequest(base + "GetLatestFirmware/10") +
                        getRequest(base + "validateLogin/griller/pass%20word%2F1", secondRequestHeaders),
                    closedAfterwards ? -1 : firstExpected.size() + secondExpected.size());
    // Set back before the comparisons, because a failed QCOMPARE leaves the function at once and
    // later tests share this service.
    service.setKeepsConnectionsOpen(true);

    QCOMPARE(exchange.received, secondAnswered ? firstExpected + secondExpected : firstExpected);
    QCOMPARE(exchange.closedByService, closedAfterwards);
}

// With an idle close set, a connection kept open after its answer is closed once it has been idle that long.
void StandinServiceTest::idleConnectionIsClosedAfterTheSetTime() {
    service.closeIdleConnectionsAfter(std::chrono::milliseconds(300));
    // The request does not ask for a close and no size is passed, so the exchange ends when the
    // idle time of 300 ms has run out.
    const RawExchange exchange =
        rawExchange(service, getRequest("/GrilloraAPI/RestServiceImpl.svc/GetLatestFirmware/10"));
    service.closeIdleConnectionsAfter(std::chrono::milliseconds(0));

    QCOMPARE(exchange.received, okResponse(R"({"GetLatestFirmwareResult":10.5})"));
    QVERIFY(exchange.closedByService);
}

void StandinServiceTest::pathsAreRecordedAsSent() {
    service.clearReceivedPaths();
    const QString base = QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/");
    // Inside this UTF-16 literal \xe9 is the character U+00E9, not a byte; it goes out as its two
    // UTF-8 bytes, %C3%A9. The characters up to the @ go out raw.
    const QString every = QStringLiteral("aZ9-._~!$&'()*+,;=:@ /?#%\xe9");
    awaitJSON(client, url(WebServiceClient::validateLoginEndpoint, {every, every}));
    awaitJSON(client, url(WebServiceClient::getAccountsEndpoint, {grillerId}));
    awaitText(client, url(WebServiceClient::getLatestFirmwareEndpoint, {QStringLiteral("10")}));

    const QString encoded = QStringLiteral("aZ9-._~!$&'()*+,;=:@%20%2F%3F%23%25%C3%A9");
    QCOMPARE(service.receivedPaths(), QStringList({
                                          base + QStringLiteral("validateLogin/") + encoded + u'/' + encoded,
                                          base + QStringLiteral("getAccounts/") + grillerId,
                                          base + QStringLiteral("GetLatestFirmware/10"),
                                      }));
    service.clearReceivedPaths();
    QVERIFY(service.receivedPaths().isEmpty());
}

// The answer comes 300 ms late, well within the client's time-out, and the handler must still run
// exactly once.
void StandinServiceTest::answerLateStillAnswers() {
    service.misbehave(StandinAccountService::Misbehaviour::AnswerLate);
    service.setAnswerDelay(std::chrono::milliseconds(300));
    const AwaitedJSON fetched =
        awaitJSON(client, url(WebServiceClient::validateLoginEndpoint,
                              {QStringLiteral("griller"), QStringLiteral("pass word/1")}));
    QCOMPARE(fetched.handlerCalls, 1);
    QCOMPARE(compactJSON(fetched.reply), idReply(grillerId));
}

QTEST_GUILESS_MAIN(StandinServiceTest)
#include "tst_standin_service.moc"
