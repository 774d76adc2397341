// What the client trusts once a certificate is added: the system's CA certificates (read from the bundle
// file that OpenSSL reads, here a bundle of the test's own named by SSL_CERT_FILE) and the added one,
// nothing else. Also the reading of PEM bundles.

#include "AwaitedFetch.h"
#include "RequestURL.h"
#include "StandinAccountService.h"
#include "SystemCertificateAuthorities.h"
#include "WebServiceClient.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class WebTrustTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void pemBlocksOfABundle_data();
    void pemBlocksOfABundle();
    void dotSegments_data();
    void dotSegments();
    void systemCertificatesAndTheAddedOneAreTrusted();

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

QTEST_GUILESS_MAIN(WebTrustTest)
#include "tst_web_trust.moc"
