// What the client trusts once a certificate is added: the system's CA certificates (read from the bundle
// file that OpenSSL reads, here a bundle of the test's own named by SSL_CERT_FILE) and the added one,
// nothing else; and only for the host it names. Also the reading of PEM bundles and the host-name rule.

#include "AwaitedFetch.h"
#include "CertificateHostName.h"
#include "RequestURL.h"
#include "StandinAccountService.h"
#include "SystemCertificateAuthorities.h"
#include "WebServiceClient.h"

#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(CertificateNames)

class WebTrustTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void pemBlocksOfABundle_data();
    void pemBlocksOfABundle();
    void dotSegments_data();
    void dotSegments();
    void systemCertificatesAndTheAddedOneAreTrusted();
    void hostNameRule_data();
    void hostNameRule();
    void certificateMustNameTheHost_data();
    void certificateMustNameTheHost();

private:
    QTemporaryDir folder;
    StandinAccountService systemTrusted; // its certificate is in the test's system bundle
    StandinAccountService added;
    StandinAccountService unknown;
};

void WebTrustTest::initTestCase() {
    QVERIFY(folder.isValid());
    QVERIFY(systemTrusted.start() && added.start() && unknown.start());
    const QString bundlePath = folder.filePath(QStringLiteral("ca-certificates.crt"));
    QFile bundle(bundlePath);
    QVERIFY(bundle.open(QIODevice::WriteOnly));
    bundle.write("# a comment before the first\n" + systemTrusted.certificate().toPem() + "\n");
    bundle.close();
    // Before any client of this process reads the system's certificates.
    qputenv("SSL_CERT_FILE", QFile::encodeName(bundlePath));
    QCOMPARE(systemCertificateBundlePath(), bundlePath);
}

void WebTrustTest::pemBlocksOfABundle_data() {
    QTest::addColumn<QByteArray>("bundle");
    QTest::addColumn<QList<QByteArray>>("blocks");

    const QByteArray first = "-----BEGIN CERTIFICATE-----\nQUJD\n-----END CERTIFICATE-----";
    const QByteArray second = "-----BEGIN CERTIFICATE-----\r\nREVG\r\n-----END CERTIFICATE-----";
    QTest::newRow("two, text around them") << "# root one\n" + first + "\n\n# root two\n" + second + "\n"
                                           << QList<QByteArray>{first, second};
    QTest::newRow("back to back") << first + second << QList<QByteArray>{first, second};
    QTest::newRow("last cut short") << first + "\n-----BEGIN CERTIFICATE-----\nR0hJ"
                                    << QList<QByteArray>{first};
    QTest::newRow("other PEM blocks left out")
        << "-----BEGIN PRIVATE KEY-----\nS0VZ\n-----END PRIVATE KEY-----\n" + first
        << QList<QByteArray>{first};
    QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
}

void WebTrustTest::pemBlocksOfABundle() {
    QFETCH(QByteArray, bundle);
    QFETCH(QList<QByteArray>, blocks);
    QCOMPARE(pemCertificateBlocks(bundle), blocks);
}

void WebTrustTest::dotSegments_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("refused");

    const QString base = QStringLiteral("https://127.0.0.1:4433/GrilloraAPI/RestServiceImpl.svc/");
    QTest::newRow("..") << base + QStringLiteral("validateLogin/demo/..") << true;
    QTest::newRow(". in the middle") << base + QStringLiteral("validateLogin/./x") << true;
    QTest::newRow("%2E%2E") << base + QStringLiteral("getAccounts/%2E%2E") << true;
    QTest::newRow("%2e") << base + QStringLiteral("getAccounts/%2e/x") << true;
    QTest::newRow("... ") << base + QStringLiteral("validateLogin/demo/...") << false;
    QTest::newRow(".a") << base + QStringLiteral("validateLogin/.a/a.") << false;
    QTest::newRow("%252E%252E") << base + QStringLiteral("validateLogin/%252E%252E/x") << false;
    QTest::newRow("empty segments") << base + QStringLiteral("getAccounts/1//x/") << false;
}

void WebTrustTest::dotSegments() {
    QFETCH(QString, url);
    QFETCH(bool, refused);
    QCOMPARE(requestURL(url).isValid(), !refused);
    if (!refused)
        QCOMPARE(requestURL(url).toEncoded(), url.toUtf8());
}

void WebTrustTest::systemCertificatesAndTheAddedOneAreTrusted() {
    WebServiceClient client;
    client.addTrustedCertificate(added.certificate());
    const auto login = [](const StandinAccountService &service) {
        return service.baseURL() + QStringLiteral("validateLogin/demo/x");
    };
    const QByteArray noMatch = R"({"data":[{"Id":"0"}]})";
    // The first is made while the system's certificates are still being read.
    QCOMPARE(compactJSON(awaitJSON(client, login(systemTrusted)).reply), noMatch);
    QCOMPARE(compactJSON(awaitJSON(client, login(added)).reply), noMatch);
    QVERIFY(awaitJSON(client, login(unknown)).reply.isNull());

    // Without an added certificate the TLS backend's own system store applies, which the test's bundle
    // is not part of.
    WebServiceClient plainClient;
    QVERIFY(awaitJSON(plainClient, login(systemTrusted)).reply.isNull());
}

void WebTrustTest::hostNameRule_data() {
    QTest::addColumn<CertificateNames>("names");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("matches");

    const auto dns = [](const QStringList &names) { return CertificateNames{true, names, {}, {}}; };
    const auto ip = [](const QStringList &addresses) { return CertificateNames{true, {}, addresses, {}}; };
    const auto commonNameOnly = [](const QStringList &names) {
        return CertificateNames{false, {}, {}, names};
    };
    const QString hub = QStringLiteral("hub.example.test");
    const QStringList wildcard{QStringLiteral("*.example.test")};

    QTest::newRow("DNS name") << dns({hub}) << hub << true;
    QTest::newRow("DNS name in other case") << dns({QStringLiteral("Hub.EXAMPLE.test")}) << hub << true;
    QTest::newRow("one of several DNS names")
        << dns({QStringLiteral("other.example.test"), hub}) << hub << true;
    QTest::newRow("other DNS name") << dns({QStringLiteral("hub.example.org")}) << hub << false;
    QTest::newRow("DNS name one label longer") << dns({QStringLiteral("a.hub.example.test")}) << hub << false;
    QTest::newRow("empty DNS name") << dns({QString()}) << QString() << false;
    QTest::newRow("internationalized host, name in ASCII form")
        << dns({QStringLiteral("xn--bcher-kva.example")}) << QStringLiteral("bücher.example") << true;
    QTest::newRow("internationalized host, name not in ASCII form")
        << dns({QStringLiteral("bücher.example")}) << QStringLiteral("bücher.example") << false;
    QTest::newRow("name that folds to the host beyond ASCII")
        << dns({QStringLiteral("\u212Aey.example.test")}) << QStringLiteral("key.example.test") << false;

    QTest::newRow("wildcard, one label") << dns(wildcard) << hub << true;
    QTest::newRow("wildcard, one label in other case")
        << dns(wildcard) << QStringLiteral("HUB.Example.Test") << true;
    QTest::newRow("wildcard, no label") << dns(wildcard) << QStringLiteral("example.test") << false;
    QTest::newRow("wildcard, two labels") << dns(wildcard) << QStringLiteral("a.hub.example.test") << false;
    QTest::newRow("wildcard, other domain") << dns(wildcard) << QStringLiteral("hub.example.org") << false;
    QTest::newRow("wildcard within the label") << dns({QStringLiteral("h*.example.test")}) << hub << false;
    QTest::newRow("wildcard ending the label") << dns({QStringLiteral("*b.example.test")}) << hub << false;
    QTest::newRow("wildcard not left-most") << dns({QStringLiteral("hub.*.test")}) << hub << false;
    QTest::newRow("two wildcards") << dns({QStringLiteral("*.*.test")}) << hub << false;
    QTest::newRow("wildcard alone") << dns({QStringLiteral("*")}) << QStringLiteral("localhost") << false;
    QTest::newRow("wildcard never an IPv4 address")
        << dns({QStringLiteral("*.0.2.1")}) << QStringLiteral("192.0.2.1") << false;

    QTest::newRow("IPv4 address") << ip({QStringLiteral("192.0.2.1")}) << QStringLiteral("192.0.2.1") << true;
    QTest::newRow("other IPv4 address")
        << ip({QStringLiteral("192.0.2.2")}) << QStringLiteral("192.0.2.1") << false;
    QTest::newRow("IPv6 address") << ip({QStringLiteral("2001:db8::1")}) << QStringLiteral("2001:db8::1")
                                  << true;
    QTest::newRow("IPv6 address written out in full")
        << ip({QStringLiteral("2001:db8:0:0:0:0:0:1")}) << QStringLiteral("2001:db8::1") << true;
    QTest::newRow("other IPv6 address")
        << ip({QStringLiteral("2001:db8::2")}) << QStringLiteral("2001:db8::1") << false;
    QTest::newRow("IPv4 address, host the same mapped into IPv6")
        << ip({QStringLiteral("127.0.0.1")}) << QStringLiteral("::ffff:127.0.0.1") << false;
    QTest::newRow("IPv4 address as a DNS name")
        << dns({QStringLiteral("192.0.2.1")}) << QStringLiteral("192.0.2.1") << false;
    QTest::newRow("IP address for a DNS host") << ip({QStringLiteral("192.0.2.1")}) << hub << false;

    QTest::newRow("alternative names wrong, common name right")
        << CertificateNames{true, {QStringLiteral("other.example.test")}, {}, {hub}} << hub << false;
    QTest::newRow("alternative names only an address, common name right")
        << CertificateNames{true, {}, {QStringLiteral("192.0.2.2")}, {hub}} << hub << false;
    QTest::newRow("alternative names of no kind read, common name right")
        << CertificateNames{true, {}, {}, {QStringLiteral("192.0.2.1")}} << QStringLiteral("192.0.2.1")
        << false;
    QTest::newRow("no alternative names, common name") << commonNameOnly({hub}) << hub << true;
    QTest::newRow("no alternative names, common name an address")
        << commonNameOnly({QStringLiteral("192.0.2.1")}) << QStringLiteral("192.0.2.1") << true;
    QTest::newRow("no alternative names, common name a wildcard") << commonNameOnly(wildcard) << hub << true;
    QTest::newRow("no alternative names, common name wrong")
        << commonNameOnly({QStringLiteral("other.example.test")}) << hub << false;
    QTest::newRow("no names at all") << CertificateNames{} << hub << false;
}

void WebTrustTest::hostNameRule() {
    QFETCH(CertificateNames, names);
    QFETCH(QString, host);
    QFETCH(bool, matches);
    QCOMPARE(namesMatchHost(names, host), matches);
}

void WebTrustTest::certificateMustNameTheHost_data() {
    QTest::addColumn<QByteArray>("alternativeNames");
    QTest::addColumn<QByteArray>("commonName");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("accepted");

    const QString ipv4 = QStringLiteral("127.0.0.1");
    const QString ipv6 = QStringLiteral("::1");
    const QString dnsName = QStringLiteral("localhost");

    QTest::newRow("IPv4 address right") << QByteArray("IP:127.0.0.1") << QByteArray() << ipv4 << true;
    QTest::newRow("IPv6 address right") << QByteArray("IP:::1") << QByteArray() << ipv6 << true;
    QTest::newRow("DNS name right, among others")
        << QByteArray("DNS:other.example.test,IP:127.0.0.2,DNS:LocalHost") << QByteArray() << dnsName << true;
    QTest::newRow("alternative names wrong, common name right, IP host")
        << QByteArray("IP:127.0.0.2,DNS:other.example.test") << QByteArray("127.0.0.1") << ipv4 << false;
    QTest::newRow("alternative names wrong, common name right, DNS host")
        << QByteArray("DNS:other.example.test") << QByteArray("localhost") << dnsName << false;
    QTest::newRow("alternative names only an e-mail address, common name right")
        << QByteArray("email:hub@example.test") << QByteArray("localhost") << dnsName << false;
    QTest::newRow("IPv4 address as a DNS name")
        << QByteArray("DNS:127.0.0.1") << QByteArray() << ipv4 << false;
    QTest::newRow("IPv4 address for the IPv6 host")
        << QByteArray("IP:127.0.0.1") << QByteArray() << ipv6 << false;
    QTest::newRow("no alternative names, common name right, DNS host")
        << QByteArray() << QByteArray("localhost") << dnsName << true;
    QTest::newRow("no alternative names, common name right, IP host")
        << QByteArray() << QByteArray("127.0.0.1") << ipv4 << true;
    QTest::newRow("no alternative names, common name wrong")
        << QByteArray() << QByteArray("other.example.test") << dnsName << false;
    QTest::newRow("wildcard for no label")
        << QByteArray("DNS:*.localhost") << QByteArray() << dnsName << false;
    QTest::newRow("wildcard for an IP address") << QByteArray("DNS:*.0.0.1") << QByteArray() << ipv4 << false;
}

// Accepted, the request arrives and is answered; refused, the request fails as with any certificate that
// is not trusted, and not a byte of it reaches the service.
void WebTrustTest::certificateMustNameTheHost() {
    QFETCH(QByteArray, alternativeNames);
    QFETCH(QByteArray, commonName);
    QFETCH(QString, host);
    QFETCH(bool, accepted);

    StandinAccountService service;
    service.setCertificateIdentity({alternativeNames, commonName});
    const QHostAddress address(host == QStringLiteral("::1") ? QHostAddress::LocalHostIPv6
                                                             : QHostAddress::LocalHost);
    service.setListenAddress(address);
    QVERIFY(service.start());
    WebServiceClient client;
    client.addTrustedCertificate(service.certificate());

    const QString path = QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/validateLogin/demo/x");
    const QString urlHost = address.protocol() == QAbstractSocket::IPv6Protocol
                                ? QLatin1Char('[') + host + QLatin1Char(']')
                                : host;
    const QString url = QStringLiteral("https://%1:%2%3").arg(urlHost).arg(service.port()).arg(path);
    const AwaitedJSON json = awaitJSON(client, url);
    QCOMPARE(json.handlerCalls, 1);
    QVERIFY(!json.calledBeforeReturn);
    QCOMPARE(compactJSON(json.reply), accepted ? QByteArray(R"({"data":[{"Id":"0"}]})") : QByteArray("null"));
    QCOMPARE(service.receivedPaths(), accepted ? QStringList{path} : QStringList{});
}

QTEST_GUILESS_MAIN(WebTrustTest)
#include "tst_web_trust.moc"
