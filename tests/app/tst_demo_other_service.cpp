/*
 * Checks useOtherService, which points the shared web client at a service and certificate chosen
 * by the user. Success is an empty string, a changed base URL and a login request that is really
 * answered; failure is a message and an unchanged base URL. Both tests work on the same shared
 * client, so the second compares with whatever URL it finds.
 */
#include "DemoService.h"
#include "StandinAccountService.h"
#include "WebServiceClient.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// In a process of its own: a client that trusts two stand-ins (their certificates share one subject name)
// verifies only the first.
class DemoOtherServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void otherServiceWithItsCertificate();
    void otherServiceCertificateUnreadable();
};

// --service-url and --service-ca, here with a stand-in whose certificate nothing trusted before.
void DemoOtherServiceTest::otherServiceWithItsCertificate() {
    StandinAccountService other;
    QVERIFY(other.start());
    StandinAccountService::Account account;
    account.accountLogin = QStringLiteral("elsewhere");
    account.password = QStringLiteral("pw");
    const QString id = other.addAccount(account);
    // Reports no network, yet the request below must still be answered: the probe does not hold
    // back fetchJSON.
    WebServiceClient::setReachabilityProbe([] { return false; });

    QCOMPARE(useOtherService({other.baseURL(), other.certificatePath(), QStringList()}), QString());

    WebServiceClient &client = WebServiceClient::shared();
    QCOMPARE(client.serviceBaseURL(), other.baseURL());
    // The real probe stays (here the test's).
    QVERIFY(WebServiceClient::isNetworkConnectionNotReachable());
    QJsonDocument reply;
    bool answered = false;
    const HoldCount screen;
    client.fetchJSON(client.serviceURL(WebServiceClient::validateLoginEndpoint,
                                       {QStringLiteral("elsewhere"), QStringLiteral("pw")}),
                     screen.take(), [&](const QJsonDocument &answer) {
                         reply = answer;
                         answered = true;
                     });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
    // The whole reply is compared in compact form, so an id of 7 would have to give
    // {"data":[{"Id":"7"}]}.
    QCOMPARE(reply.toJson(QJsonDocument::Compact),
             QByteArray(R"({"data":[{"Id":")") + id.toUtf8() + QByteArray(R"("}]})"));
}

void DemoOtherServiceTest::otherServiceCertificateUnreadable() {
    const QString before = WebServiceClient::shared().serviceBaseURL();
    QTemporaryDir folder;
    QFile notACertificate(folder.filePath(QStringLiteral("service.pem")));
    QVERIFY(notACertificate.open(QIODevice::WriteOnly));
    notACertificate.write("not a certificate\n");
    // Closing flushes the text to disk before the file is read as a certificate.
    notACertificate.close();
    // An existing file without a certificate and a missing file must give the same kind of
    // message.
    for (const QString &path : {notACertificate.fileName(), folder.filePath(QStringLiteral("missing.pem"))}) {
        const QString problem =
            useOtherService({QStringLiteral("https://example.org/base/"), path, QStringList()});
        QVERIFY(problem.startsWith(QStringLiteral("--service-ca: no certificate could be read from ")));
        // A refused certificate must not leave the client half switched to the new URL.
        QCOMPARE(WebServiceClient::shared().serviceBaseURL(), before);
    }
}

QTEST_MAIN(DemoOtherServiceTest)
#include "tst_demo_other_service.moc"
