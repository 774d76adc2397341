// A firmware update cut short and finished: the record kept while it runs, the hub recognised as waiting
// in its bootloader, Finish update sending the whole file again to a bootloader in either state, and the
// hub's version read back; against the simulated hub on a pseudo-terminal.

#include "FirmwareImage.h"
#include "HubCommandInterpreter.h"
#include "SimulatedHub.h"
#include "UnfinishedUpdateRecord.h"
#include "UtilitiesPaneFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Alert = ScriptedDialogs::Alert;
constexpr int patience = 20000;
const Alert finished{QStringLiteral("Finished Updating Firmware"), QStringLiteral("Success")};
const Alert uploadProblem{QStringLiteral("Problem encountered during final bootloader sequence"),
                          QStringLiteral("Error")};
const Alert versionAfter{QStringLiteral("The hub now runs firmware version 10.5."),
                         QStringLiteral("Device Firmware Version")};
const Alert inBootloader{
    QStringLiteral("The hub is waiting in its bootloader"),
    QStringLiteral("The last firmware update of this hub did not finish, and the hub understands no other "
                   "command until it has. In the Utilities tab, press Finish update.")};

void startUpdate(UtilitiesPaneFixture &fixture, const QString &file) {
    fixture.dialogs.answerNextQuestion(false);
    fixture.dialogs.answerNextQuestion(true);
    fixture.dialogs.chooseNextFile(file);
    fixture.press(QStringLiteral("Update firmware"));
}

QString identityOf(const UtilitiesPaneFixture &fixture) {
    return UnfinishedUpdateRecord::identityOf(fixture.hub.devicePath());
}

bool noticeShows(const UtilitiesPaneFixture &fixture) {
    QWidget *finish = fixture.control(QStringLiteral("Finish update"));
    return finish && finish->isVisible();
}

QByteArray sha256Of(const QByteArray &bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}
} // namespace

class FirmwareResumeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cutUpdateIsFinished_data();
    void cutUpdateIsFinished();
    void recordFollowsTheUpdate();
    void hubSilentAfterTheUpdateIsFinishedLater();
    void recordOfAnotherHubIsIgnored();
    void changedFileIsChosenAgain();
    void forgettingAsksFirst();
    void hubRunsTheVersionItWasGiven();

private:
    // The records go here, never into the user's own state folder, however the test is run.
    QTemporaryDir stateFolder;
};

void FirmwareResumeTest::initTestCase() {
    QVERIFY(stateFolder.isValid());
    qputenv("XDG_STATE_HOME", stateFolder.path().toLocal8Bit());
}

void FirmwareResumeTest::init() {
    QDir(UnfinishedUpdateRecord::folder()).removeRecursively();
}

// Cut at a few points, the hub keeping its power (its bootloader still taking lines) or not (it prompts
// ">" by itself as it comes back): Finish update leaves the hub's flash equal to the file's records.
void FirmwareResumeTest::cutUpdateIsFinished_data() {
    QTest::addColumn<QByteArray>("cutWhenReceived"); // the hub is unplugged once it has received this
    QTest::addColumn<bool>("keepsPower");
    const QByteArray file = FirmwareImage::ofRecords(12);
    const QByteArray firstLine = file.left(9);
    const QByteArray sixthLine = file.split('\n').at(5).left(20);
    const QByteArray lastLine = ":000000";
    for (const bool keepsPower : {true, false}) {
        const char *power = keepsPower ? "keeping its power" : "prompting at power-up";
        QTest::addRow("in the first line, %s", power) << firstLine << keepsPower;
        QTest::addRow("mid-file, %s", power) << sixthLine << keepsPower;
        QTest::addRow("in the last line, %s", power) << lastLine << keepsPower;
    }
}

void FirmwareResumeTest::cutUpdateIsFinished() {
    QFETCH(QByteArray, cutWhenReceived);
    QFETCH(bool, keepsPower);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.device.announcePlugging();
    fixture.hub.setKeepsPowerWhenUnplugged(keepsPower);
    // At a real line's pace, so that the hub is unplugged in the middle of a line.
    fixture.hub.setLineRate(960);
    const QByteArray file = FirmwareImage::ofRecords(12);
    const QString path = fixture.writeFile(QStringLiteral("grillora.hex"), file);
    connect(&fixture.hub, &SimulatedHub::bytesReceived, this, [&] {
        if (fixture.hub.isPluggedIn() && fixture.hub.received().startsWith("7bu") &&
            fixture.hub.received().mid(3).contains(cutWhenReceived))
            fixture.hub.unplug();
    });
    startUpdate(fixture, path);
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.dialogs.alerts.isEmpty(), patience);
    QCOMPARE(fixture.dialogs.alerts, QList<Alert>{uploadProblem});
    // The end record never came whole: the bootloader still waits for lines.
    QVERIFY(fixture.hub.takesLines());

    const std::optional<UnfinishedUpdate> record = UnfinishedUpdateRecord::read(identityOf(fixture));
    QVERIFY(record);
    QCOMPARE(record->filePath, QFileInfo(path).absoluteFilePath());
    QCOMPARE(record->fileSize, file.size());
    QCOMPARE(record->sha256, sha256Of(file));
    QCOMPARE(record->lineCount, 14);
    QVERIFY(record->linesSent < 14);

    disconnect(&fixture.hub, &SimulatedHub::bytesReceived, this, nullptr);
    QVERIFY(fixture.hub.plugIn());
    QTRY_VERIFY_WITH_TIMEOUT(fixture.isReady(), patience);
    QTRY_VERIFY_WITH_TIMEOUT(noticeShows(fixture), patience);
    QCOMPARE(fixture.hub.takesLines(), keepsPower);
    QCOMPARE(fixture.hub.inBootloader(), true);

    // Every other hub button waits, and says why.
    fixture.dialogs.alerts.clear();
    fixture.hub.clearReceived();
    fixture.press(QStringLiteral("Power status"));
    QCOMPARE(fixture.dialogs.alerts, QList<Alert>{inBootloader});

    fixture.dialogs.alerts.clear();
    fixture.press(QStringLiteral("Finish update"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, (QList<Alert>{finished, versionAfter}), patience);
    QCOMPARE(fixture.hub.flash(), HubCommandInterpreter::flashOf(file));
    QVERIFY(fixture.hub.received().endsWith(QByteArray(file).replace('\n', "") + "4"));
    QVERIFY(!UnfinishedUpdateRecord::read(identityOf(fixture)));
    QVERIFY(!noticeShows(fixture));
    QCOMPARE(fixture.dialogs.questions.size(), 2);
    QCOMPARE(fixture.dialogs.unansweredPrompts, 0);
}

// Written just before the first line, rewritten now and then, kept with the full count after the last
// line, and removed once the hub has answered.
void FirmwareResumeTest::recordFollowsTheUpdate() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    const QByteArray file = FirmwareImage::ofRecords(60);
    const QString path = fixture.writeFile(QStringLiteral("grillora.hex"), file);
    QList<int> linesRecorded;
    bool recordBeforeTheFirstLine = false;
    connect(&fixture.hub, &SimulatedHub::answerPieceSent, this, [&](const QByteArray &bytes) {
        if (bytes == "U")
            recordBeforeTheFirstLine = !UnfinishedUpdateRecord::read(identityOf(fixture));
    });
    connect(fixture.uploadProgress(), &QProgressBar::valueChanged, this, [&] {
        const std::optional<UnfinishedUpdate> record = UnfinishedUpdateRecord::read(identityOf(fixture));
        if (record && (linesRecorded.isEmpty() || linesRecorded.last() != record->linesSent))
            linesRecorded.append(record->linesSent);
    });
    fixture.hub.identity().firmwareVersion = "10.6";
    fixture.dialogs.whileAlertIsShown([&](const Alert &alert) {
        if (!(alert == finished))
            return;
        const std::optional<UnfinishedUpdate> record = UnfinishedUpdateRecord::read(identityOf(fixture));
        linesRecorded.append(record ? record->linesSent : -1);
    });
    startUpdate(fixture, path);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 2, patience);
    QCOMPARE(fixture.dialogs.alerts.last(), (Alert{QStringLiteral("The hub now runs firmware version 10.6."),
                                                   QStringLiteral("Device Firmware Version")}));
    QVERIFY(recordBeforeTheFirstLine);
    QCOMPARE(linesRecorded, (QList<int>{0, 25, 50, 62}));
    QVERIFY(!UnfinishedUpdateRecord::read(identityOf(fixture)));
}

// The hub takes the whole file but does not answer after it (its new firmware did not start): the plain
// message says what to do, the record stays with every line counted, and Finish update, once the hub
// answers again, sends the whole file again from its reset.
void FirmwareResumeTest::hubSilentAfterTheUpdateIsFinishedLater() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    const QByteArray file = FirmwareImage::ofRecords(5);
    const QString path = fixture.writeFile(QStringLiteral("grillora.hex"), file);
    fixture.dialogs.whileAlertIsShown([&](const Alert &alert) {
        if (alert == finished)
            fixture.hub.faults().silent = true;
    });
    startUpdate(fixture, path);
    const Alert silent{QStringLiteral("The hub did not answer after the update"),
                       QStringLiteral("Its new firmware may not have started. Unplug the hub and plug it in "
                                      "again, then press Finish update.")};
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, (QList<Alert>{finished, silent}), patience);
    QCOMPARE(fixture.hub.received(), "7bu" + QByteArray(file).replace('\n', "") + "444");
    const std::optional<UnfinishedUpdate> record = UnfinishedUpdateRecord::read(identityOf(fixture));
    QVERIFY(record);
    QCOMPARE(record->lineCount, 7);
    QCOMPARE(record->linesSent, 7);
    QTRY_VERIFY_WITH_TIMEOUT(noticeShows(fixture), patience);

    fixture.dialogs.whileAlertIsShown(nullptr);
    fixture.dialogs.alerts.clear();
    fixture.hub.faults() = AnswerFaults();
    fixture.hub.clearReceived();
    fixture.press(QStringLiteral("Finish update"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, (QList<Alert>{finished, versionAfter}), patience);
    QCOMPARE(fixture.hub.received(), "7bu" + QByteArray(file).replace('\n', "") + "4");
    QCOMPARE(fixture.hub.flash(), HubCommandInterpreter::flashOf(file));
    QVERIFY(!UnfinishedUpdateRecord::read(identityOf(fixture)));
    QVERIFY(!noticeShows(fixture));
}

void FirmwareResumeTest::recordOfAnotherHubIsIgnored() {
    UnfinishedUpdate other;
    other.device = QStringLiteral("serial:A10OTHER");
    other.filePath = QStringLiteral("/tmp/grillora.hex");
    other.sha256 = sha256Of("");
    other.lineCount = 3;
    other.started = other.updated = QDateTime::currentDateTimeUtc();
    QVERIFY(UnfinishedUpdateRecord::write(other));
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());

    QVERIFY(!noticeShows(fixture));
    fixture.press(QStringLiteral("Power status"));
    QTRY_COMPARE_WITH_TIMEOUT(
        fixture.dialogs.alerts,
        QList<Alert>{(Alert{QStringLiteral("POWER OK\n\r"), QStringLiteral("Success")})}, patience);
    QCOMPARE(UnfinishedUpdateRecord::read(other.device), other);
}

// The recorded file changed since: Finish update says so, the chooser opens in its folder, and the file
// chosen is checked and sent as any update's.
void FirmwareResumeTest::changedFileIsChosenAgain() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    const QByteArray file = FirmwareImage::ofRecords(4);
    const QString path = fixture.writeFile(QStringLiteral("grillora.hex"), file);
    UnfinishedUpdate record;
    record.device = identityOf(fixture);
    record.filePath = path;
    record.fileSize = 3;
    record.sha256 = sha256Of("old");
    record.linesSent = 1;
    record.lineCount = 5;
    record.started = record.updated = QDateTime::currentDateTimeUtc();
    QVERIFY(UnfinishedUpdateRecord::write(record));
    fixture.pane->showUnfinishedUpdate();
    QVERIFY(noticeShows(fixture));

    fixture.dialogs.chooseNextFile(path);
    fixture.press(QStringLiteral("Finish update"));
    const Alert changed{QStringLiteral("The firmware file of the unfinished update is gone or has changed "
                                       "since. Choose the firmware file (grillora.hex) again."),
                        QString()};
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, (QList<Alert>{changed, finished, versionAfter}),
                              patience);
    QCOMPARE(fixture.dialogs.chooserFolders, QStringList{QFileInfo(path).absolutePath()});
    QCOMPARE(fixture.hub.flash(), HubCommandInterpreter::flashOf(file));
    QVERIFY(!UnfinishedUpdateRecord::read(record.device));
}

void FirmwareResumeTest::forgettingAsksFirst() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    UnfinishedUpdate record;
    record.device = identityOf(fixture);
    record.filePath = QStringLiteral("/tmp/grillora.hex");
    record.sha256 = sha256Of("");
    record.lineCount = 3;
    record.started = record.updated = QDateTime::currentDateTimeUtc();
    QVERIFY(UnfinishedUpdateRecord::write(record));
    fixture.pane->showUnfinishedUpdate();
    QVERIFY(noticeShows(fixture));

    fixture.dialogs.answerNextQuestion(false);
    fixture.press(QStringLiteral("Forget this update"));
    QVERIFY(noticeShows(fixture));
    QVERIFY(UnfinishedUpdateRecord::read(record.device));
    fixture.dialogs.answerNextQuestion(true);
    fixture.press(QStringLiteral("Forget this update"));
    QVERIFY(!noticeShows(fixture));
    QVERIFY(!UnfinishedUpdateRecord::read(record.device));
    QCOMPARE(fixture.dialogs.questionDefaults,
             (QList<Dialogs::DefaultAnswer>{Dialogs::DefaultAnswer::No, Dialogs::DefaultAnswer::No}));
    QCOMPARE(fixture.hub.received(), QByteArray());
}

// The demo's sample firmware names its version in its image; the simulated hub, one version behind,
// reports it once it runs that firmware.
void FirmwareResumeTest::hubRunsTheVersionItWasGiven() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    QCOMPARE(fixture.hub.identity().firmwareVersion, QByteArray("10.5"));
    startUpdate(fixture, QStringLiteral(DEMO_SAMPLE_FIRMWARE));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts,
                              (QList<Alert>{finished,
                                            {QStringLiteral("The hub now runs firmware version 10.6."),
                                             QStringLiteral("Device Firmware Version")}}),
                              patience);
}

QTEST_MAIN(FirmwareResumeTest)
#include "tst_firmware_resume.moc"
