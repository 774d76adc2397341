/*
 * Checks, without sending a request, how the client builds a URL: the base, then the endpoint name
 * and a slash, then the segments, each percent-encoded on its own and joined by single slashes.
 * Tables filled by the _data slots give inputs and expected strings, and the slot of the same name
 * reads one row at a time by column name. Each test makes its own client, so no base set in one
 * test reaches another.
 */
#include "PathSegmentEncoding.h"
#include "WebServiceClient.h"

#include <QTest>

class ServiceURLTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void baseIsTheBuildsHostAndTheServicePath();
    void segmentsArePercentEncoded_data();
    void segmentsArePercentEncoded();
    void everyEndpointHasItsForm_data();
    void everyEndpointHasItsForm();
    void anotherBaseReplacesTheBuildsOne();
};

namespace {
// The host macro has to expand to a string literal, because it is joined to its neighbours by
// literal concatenation. The base ends in a slash, so the endpoint name follows it directly.
const QString buildBase =
    QStringLiteral("https://" GRILLORA_SERVICE_HOST "/GrilloraAPI/RestServiceImpl.svc/");
}

void ServiceURLTest::baseIsTheBuildsHostAndTheServicePath() {
    WebServiceClient client;
    QCOMPARE(client.serviceBaseURL(), buildBase);
}

void ServiceURLTest::segmentsArePercentEncoded_data() {
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<QString>("path");

    QTest::newRow("letters and digits") << QStringList{QStringLiteral("AZaz09")} << QStringLiteral("AZaz09");
    QTest::newRow("unreserved marks") << QStringList{QStringLiteral("-._~")} << QStringLiteral("-._~");
    // RFC 3986 lets these characters stand raw in a path segment, so they come out unchanged.
    QTest::newRow("sub-delimiters, colon, at")
        << QStringList{QStringLiteral("!$&'()*+,;=:@")} << QStringLiteral("!$&'()*+,;=:@");
    QTest::newRow("e-mail keeps its @")
        << QStringList{QStringLiteral("ann@example.com")} << QStringLiteral("ann@example.com");
    // A raw slash would split the one segment in two at the service.
    QTest::newRow("slash") << QStringList{QStringLiteral("Kitchen/Grill")}
                           << QStringLiteral("Kitchen%2FGrill");
    QTest::newRow("question mark and hash")
        << QStringList{QStringLiteral("a?b#c")} << QStringLiteral("a%3Fb%23c");
    // Left alone, %41 would be decoded to A and the service would read 100A. With the percent sign
    // itself encoded as %25, decoding 100%2541 gives back 100%41.
    QTest::newRow("percent, also before hex digits")
        << QStringList{QStringLiteral("100%41")} << QStringLiteral("100%2541");
    QTest::newRow("space") << QStringList{QStringLiteral("my pass")} << QStringLiteral("my%20pass");
    QTest::newRow("other ASCII marks") << QStringList{QStringLiteral("\"<>[\\]^`{|}")}
                                       << QStringLiteral("%22%3C%3E%5B%5C%5D%5E%60%7B%7C%7D");
    // The NUL is added as a fifth character; its %00 at the end shows that the string is not cut
    // there.
    QTest::newRow("control characters") << QStringList{QString::fromUtf8("\t\r\n\x7f", 4) + QChar(u'\0')}
                                        << QStringLiteral("%09%0D%0A%7F%00");
    // Encoding works on the UTF-8 bytes, not on UTF-16 units: the last character is a surrogate
    // pair in the QString and becomes one sequence of four bytes, F0 9F 98 80.
    QTest::newRow("non-ASCII in upper-case hex")
        << QStringList{QString::fromUtf8("\xC3\xA9\xC3\xBF\xE2\x82\xAC\xF0\x9F\x98\x80")}
        << QStringLiteral("%C3%A9%C3%BF%E2%82%AC%F0%9F%98%80");
    // Empty segments are kept with their slashes, since position carries meaning: n segments give
    // n - 1 slashes.
    QTest::newRow("empty segment between two")
        << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")} << QStringLiteral("a//b");
    QTest::newRow("empty segment last")
        << QStringList{QStringLiteral("a"), QString()} << QStringLiteral("a/");
    QTest::newRow("one empty segment") << QStringList{QString()} << QString();
    QTest::newRow("two empty segments") << QStringList{QString(), QString()} << QStringLiteral("/");
    QTest::newRow("no segment") << QStringList{} << QString();
}

void ServiceURLTest::segmentsArePercentEncoded() {
    QFETCH(QStringList, segments);
    QFETCH(QString, path);
    WebServiceClient client;
    QCOMPARE(client.serviceURL(WebServiceClient::validateLoginEndpoint, segments),
             buildBase + QStringLiteral("validateLogin/") + path);
    // A single segment has no joining slash, so the same column is also what the encoder must
    // return by itself.
    if (segments.size() == 1)
        QCOMPARE(percentEncodedPathSegment(segments.first()), path);
}

void ServiceURLTest::everyEndpointHasItsForm_data() {
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<QString>("url");

    QTest::newRow("validateLogin/") << WebServiceClient::validateLoginEndpoint
                                    << QStringList{QStringLiteral("ann@example.com"),
                                                   QStringLiteral("pa ss/word ")}
                                    << buildBase +
                                           QStringLiteral("validateLogin/ann@example.com/pa%20ss%2Fword%20");
    QTest::newRow("getAccounts/ load")
        << WebServiceClient::getAccountsEndpoint << QStringList{QStringLiteral("42")}
        << buildBase + QStringLiteral("getAccounts/42");
    const QStringList saveFields{QStringLiteral("secret1"), QStringLiteral("ann@example.com"),
                                 QStringLiteral("nil"),     QStringLiteral("1 Main St"),
                                 QStringLiteral("nil"),     QStringLiteral("Springfield"),
                                 QStringLiteral("OR"),      QStringLiteral("USA"),
                                 QStringLiteral("97477 "),  QStringLiteral("guest#1")};
    // The first slash joins the account to the empty second segment and the next one joins that to
    // the first field: 42, empty, secret1 gives 42//secret1.
    const QString savePath = QStringLiteral(
        "//secret1/ann@example.com/nil/1%20Main%20St/nil/Springfield/OR/USA/97477%20/guest%231");
    // The endpoint is the same as for a load; only the number of segments differs, one against 1 +
    // 1 + 10 = 12.
    QTest::newRow("getAccounts/ save")
        << WebServiceClient::getAccountsEndpoint << QStringList{QStringLiteral("42"), QString()} + saveFields
        << buildBase + QStringLiteral("getAccounts/42") + savePath;
    QTest::newRow("insertAccount/") << WebServiceClient::insertAccountEndpoint
                                    << QStringList{QStringLiteral(" ann "), QString()} + saveFields
                                    << buildBase + QStringLiteral("insertAccount/%20ann%20") + savePath;
    QTest::newRow("insertAccountGrilloras/")
        << WebServiceClient::insertAccountGrillorasEndpoint
        << QStringList{QStringLiteral("42"), QStringLiteral("00:1E:C0:AA:BB:CC"),
                       QStringLiteral("Patio/Grill 2")}
        << buildBase + QStringLiteral("insertAccountGrilloras/42/00:1E:C0:AA:BB:CC/Patio%2FGrill%202");
    QTest::newRow("GetLatestFirmware/")
        << WebServiceClient::getLatestFirmwareEndpoint << QStringList{QStringLiteral("10")}
        << buildBase + QStringLiteral("GetLatestFirmware/10");
    QTest::newRow("GetLatestFirmware/ negative")
        << WebServiceClient::getLatestFirmwareEndpoint << QStringList{QStringLiteral("-1")}
        << buildBase + QStringLiteral("GetLatestFirmware/-1");
}

void ServiceURLTest::everyEndpointHasItsForm() {
    QFETCH(QString, endpoint);
    QFETCH(QStringList, segments);
    QFETCH(QString, url);
    WebServiceClient client;
    QCOMPARE(client.serviceURL(endpoint, segments), url);
}

void ServiceURLTest::anotherBaseReplacesTheBuildsOne() {
    WebServiceClient client;
    client.setServiceBaseURL(QStringLiteral("https://127.0.0.1:4433/GrilloraAPI/RestServiceImpl.svc/"));
    QCOMPARE(client.serviceURL(WebServiceClient::getAccountsEndpoint, {QStringLiteral("7")}),
             QStringLiteral("https://127.0.0.1:4433/GrilloraAPI/RestServiceImpl.svc/getAccounts/7"));
}

QTEST_GUILESS_MAIN(ServiceURLTest)
#include "tst_service_url.moc"
