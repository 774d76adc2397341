// The firmware version check before an update, against the simulated hub and the stand-in account
// service: the request it sends, the comparison, and what follows it.

#include "SimulatedHub.h"
#include "StandinAccountService.h"
#include "UtilitiesPaneFixture.h"

#include <QTest>

namespace {
using Alert = ScriptedDialogs::Alert;
// Upper limit in milliseconds for the QTRY waits. They return as soon as their condition holds, so
// only a failing row spends the whole 20 seconds.
constexpr int patience = 20000;
const QString servicePath = QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/");
const QString firstQuestion = QStringLiteral("Does the Grillora screen display 'PC Connected...' ?");
const Alert latestVersion{
    QStringLiteral("Your Grillora is updated with the latest version. There is no need to update."),
    QStringLiteral("Latest Version Detected")};
} // namespace

// Qt Test runs init and cleanup around each data row as well as each plain test, so no row sees
// the paths, seeded version or misbehaviour of the one before. The pane fixture is a local of the
// test body and is therefore gone before cleanup drops the service.
class FirmwareVersionCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void versionCheck_data();
    void versionCheck();
    void chunkDuringThePauseComesAfterTheCheckHasReadTheAnswer();

private:
    std::unique_ptr<StandinAccountService> service;
};

void FirmwareVersionCheckTest::init() {
    service = std::make_unique<StandinAccountService>();
    QVERIFY(connectClientTo(*service));
}

void FirmwareVersionCheckTest::cleanup() {
    service.reset();
}

// The hub's version and what the service knows; the request's path, and whether the update's second
// question follows (answered No, which ends it) instead of "Latest Version Detected".
void FirmwareVersionCheckTest::versionCheck_data() {
    // An update is expected whenever the two numbers differ, in either direction: 10.6 on the hub
    // against 10.5 from the service also leads to the second question.
    QTest::addColumn<QByteArray>("hubVersion");
    QTest::addColumn<int>("seededMajor");
    QTest::addColumn<QString>("seededVersion");
    QTest::addColumn<QByteArray>("fixedBody"); // non-null: the service's only answer
    QTest::addColumn<bool>("serviceDown");
    QTest::addColumn<QString>("segment");
    QTest::addColumn<bool>("updates");
    QTest::newRow("10.5 and 10.5: equal") << QByteArray("10.5") << 10 << QStringLiteral("10.5")
                                          << QByteArray() << false << QStringLiteral("10") << false;
    QTest::newRow("10.5 and 10.6: update") << QByteArray("10.5") << 10 << QStringLiteral("10.6")
                                           << QByteArray() << false << QStringLiteral("10") << true;
    QTest::newRow("10.6 and 10.5: update") << QByteArray("10.6") << 10 << QStringLiteral("10.5")
                                           << QByteArray() << false << QStringLiteral("10") << true;
    // The two texts differ but the number is the same, so comparing the strings as they stand
    // would fail this row.
    QTest::newRow("10.50 and 10.5: equal") << QByteArray("10.50") << 10 << QStringLiteral("10.5")
                                           << QByteArray() << false << QStringLiteral("10") << false;
    // The slice taken from the reply is one unit longer here than for segment 10. Four units would
    // give 11.2, which differs from 11.25 and would start an update.
    QTest::newRow("11.25: segment 11, 5 units read")
        << QByteArray("11.25") << 11 << QStringLiteral("11.25") << QByteArray() << false
        << QStringLiteral("11") << false;
    // Four units of 10.95 are 10.9, equal to the hub's number. A fifth unit would turn this row
    // into an update.
    QTest::newRow("10.9: segment 10, 4 units read of 10.95")
        << QByteArray("10.9") << 10 << QStringLiteral("10.95") << QByteArray() << false
        << QStringLiteral("10") << false;
    // The body stops right after the 9, so fewer than four units are left to read. What is there
    // still counts as 9 and matches the hub.
    QTest::newRow("short reply: the units that are there")
        << QByteArray("9") << 0 << QString() << QByteArray("{\"GetLatestFirmwareResult\":9") << false
        << QStringLiteral("9") << false;
    // With nothing to slice, the service's number is 0. That differs from the hub's 9, so the
    // update goes on.
    QTest::newRow("reply too short for any slice: 0")
        << QByteArray("9") << 0 << QString() << QByteArray("{}") << false << QStringLiteral("9") << true;
    // Text without a number counts as 0 on both sides: the request asks for segment 0, and 0
    // equals 0.
    QTest::newRow("no number from the hub and none from the service")
        << QByteArray("V?") << 0 << QString() << QByteArray("{}") << false << QStringLiteral("0") << false;
    // The seeded 10.5 would match the hub, so the expected update can only come from the missing
    // answer.
    QTest::newRow("service down: update") << QByteArray("10.5") << 10 << QStringLiteral("10.5")
                                          << QByteArray() << true << QStringLiteral("10") << true;
}

void FirmwareVersionCheckTest::versionCheck() {
    QFETCH(QByteArray, hubVersion);
    QFETCH(int, seededMajor);
    QFETCH(QString, seededVersion);
    QFETCH(QByteArray, fixedBody);
    QFETCH(bool, serviceDown);
    QFETCH(QString, segment);
    QFETCH(bool, updates);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.hub.identity().firmwareVersion = hubVersion;
    // A null version leaves the service unseeded, which the rows with a fixed body rely on.
    if (!seededVersion.isNull())
        service->setLatestFirmware(seededMajor, seededVersion);
    if (!fixedBody.isNull()) {
        service->setFixedBody(fixedBody);
        service->misbehave(StandinAccountService::Misbehaviour::FixedBody);
    }
    if (serviceDown)
        service->misbehave(StandinAccountService::Misbehaviour::CloseWithoutAnswer);
    // Both answers are queued before the press: Yes to the first question, No to the second. In
    // rows without an update the second answer stays unused.
    fixture.dialogs.answerNextQuestion(true);
    fixture.dialogs.answerNextQuestion(false);

    fixture.press(QStringLiteral("Update firmware"));
    // The first question has already been answered when press returns, and the pane is now waiting
    // for the hub.
    QVERIFY(fixture.isBusy());
    QCOMPARE(fixture.pane->queryNumber(), QStringLiteral("4"));

    if (updates) {
        QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.questions.size(), 2, patience);
        QCOMPARE(fixture.dialogs.alerts, QList<Alert>{});
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 1, patience);
        QCOMPARE(fixture.dialogs.alerts.constFirst(), latestVersion);
        QCOMPARE(fixture.dialogs.questions.size(), 1);
    }
    QCOMPARE(fixture.dialogs.questions.constFirst(), (Alert{firstQuestion, QString()}));
    QVERIFY(!fixture.isBusy());
    // Qt's network stack sends a GET once more when the connection closed without an answer.
    const QStringList paths = service->receivedPaths();
    // Without this check the loop below would pass on an empty list.
    QVERIFY(!paths.isEmpty());
    for (const QString &path : paths)
        QCOMPARE(path, servicePath + QStringLiteral("GetLatestFirmware/") + segment);
    // Only the version query reached the hub, so declining the second question sent nothing more.
    QCOMPARE(fixture.hub.received(), QByteArray("4"));
    // The check empties the received text once it has used it. The next test sees the same field
    // still filled during the pause.
    QCOMPARE(fixture.pane->lastReceivedString(), QString());
    QCOMPARE(fixture.pane->bootloaderSequence(), QString());
}

// A chunk that follows the hub's answer closely waits until the check has read the answer, and is then
// handled by the plain version display.
void FirmwareVersionCheckTest::chunkDuringThePauseComesAfterTheCheckHasReadTheAnswer() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    service->setLatestFirmware(10, QStringLiteral("10.5"));
    fixture.dialogs.answerNextQuestion(true);
    fixture.press(QStringLiteral("Update firmware"));
    // The hub's answer being visible here marks the start of the pause: it has arrived, but the
    // check has not yet consumed it.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.pane->lastReceivedString(), QStringLiteral("10.5\n\r"), patience);

    fixture.hub.sendUnprompted("11.75\n\r");

    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 2, patience);
    // Segment 10 proves that the check read 10.5. Had the later chunk replaced the answer, the
    // request would have asked for 11.
    QCOMPARE(service->receivedPaths(), QStringList{servicePath + QStringLiteral("GetLatestFirmware/10")});
    // Both alerts are looked up with contains, so the test does not depend on which one comes
    // first.
    QVERIFY(fixture.dialogs.alerts.contains(
        Alert{QStringLiteral("11.75\n\r"), QStringLiteral("Device Firmware Version")}));
    QVERIFY(fixture.dialogs.alerts.contains(latestVersion));
}

QTEST_MAIN(FirmwareVersionCheckTest)
#include "tst_firmware_version_check.moc"
