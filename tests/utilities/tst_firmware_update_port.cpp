// The hub's port during a firmware update, against the simulated hub: nothing but the file reaches the
// bootloader (a new pane's request waits, a request still out refuses the update, other writes fail),
// the pause after a line counts from the moment it has left the wire on a line that runs at 9600 baud,
// one version check at a time, and the hub unplugged during the bootloader's handshake.

#include "DeviceLinkTestAccess.h"
#include "FirmwareImage.h"
#include "FirmwareProgress.h"
#include "FirmwareUpload.h"
#include "HubOnItsThread.h"
#include "HubTrafficLog.h"
#include "RegisterGrilloraViewController.h"
#include "SerialPort.h"
#include "SerialPortManager.h"
#include "SimulatedHub.h"
#include "StandinAccountService.h"
#include "UtilitiesPaneFixture.h"
#include "WriteBursts.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

namespace {
using Alert = ScriptedDialogs::Alert;
constexpr int patience = 30000;
const QString servicePath = QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/");
const Alert finished{QStringLiteral("Finished Updating Firmware"), QStringLiteral("Success")};
const Alert stillAnswering{QStringLiteral("ERROR"),
                           QStringLiteral("The hub has not answered an earlier request yet. Wait for its "
                                          "answer, then update the firmware again.")};
const QByteArray macAnswer = "AC:67:B2:1F:3C:90\n\r";

// The firmware file of n records and the end-of-file record, lines ending with LF.
QByteArray firmwareOfLines(int records) {
    return FirmwareImage::ofRecords(records);
}

QByteArray withoutLineFeeds(QByteArray file) {
    return file.replace('\n', "");
}

// The update with No to the first question and Yes to the second, up to the file.
void startUpdate(UtilitiesPaneFixture &fixture, const QByteArray &file) {
    fixture.dialogs.answerNextQuestion(false);
    fixture.dialogs.answerNextQuestion(true);
    fixture.dialogs.chooseNextFile(fixture.writeFile(QStringLiteral("grillora.hex"), file));
    fixture.press(QStringLiteral("Update firmware"));
}

bool waitForLinesRecorded(const UtilitiesPaneFixture &fixture, int lines) {
    return QTest::qWaitFor([&] { return fixture.hub.firmwareLines().size() >= lines; }, patience);
}
} // namespace

class FirmwareUpdatePortTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newPaneDuringTheUploadWaitsForIt_data();
    void newPaneDuringTheUploadWaitsForIt();
    void requestStillOutRefusesTheUpdate();
    void otherWritesDuringTheUpdateFail();
    void pauseCountsFromTheWireAt9600Baud();
    void timeLeftMatchesTheLineAt9600Baud();
    void trafficLogTakesAFirmwareLineAsOneLine();
    void oneVersionCheckAtATime();
    void unpluggedDuringTheHandshake_data();
    void unpluggedDuringTheHandshake();
    void pluggedInAgainDuringAHandshakeAlert_data();
    void pluggedInAgainDuringAHandshakeAlert();
    void mergedBootloaderAnswerLeavesThePaneFree_data();
    void mergedBootloaderAnswerLeavesThePaneFree();
};

// A pane made during the upload (a tab selected, a device announced) queues its request on the shared
// port; it goes out once the last line has, and its answer reaches the new pane.
void FirmwareUpdatePortTest::newPaneDuringTheUploadWaitsForIt_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QByteArray>("sentAfter");
    QTest::newRow("Register Grillora asks for the MAC address")
        << QStringLiteral("register") << QByteArray("3");
    QTest::newRow("a fresh Utilities pane asks for the power status")
        << QStringLiteral("utilities") << QByteArray("0");
}

void FirmwareUpdatePortTest::newPaneDuringTheUploadWaitsForIt() {
    QFETCH(QString, pane);
    QFETCH(QByteArray, sentAfter);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    const QByteArray file = firmwareOfLines(12);
    startUpdate(fixture, file);
    QVERIFY(waitForLinesRecorded(fixture, 3));

    std::shared_ptr<RegisterGrilloraViewController> registerPane;
    std::shared_ptr<UtilitiesViewController> utilitiesPane;
    if (pane == QStringLiteral("register")) {
        registerPane = RegisterGrilloraViewController::create();
    } else {
        utilitiesPane = UtilitiesViewController::create();
        utilitiesPane->buttonPowerStatus(nullptr);
    }

    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.value(0), finished, patience);
    // The waiting request goes as the port is let go of; the update's own "4" after its alert.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.hub.received(), "7bu" + withoutLineFeeds(file) + sentAfter + "4",
                              patience);
    QCOMPARE(fixture.hub.firmwareUpload(), withoutLineFeeds(file));
    if (registerPane)
        QTRY_COMPARE_WITH_TIMEOUT(registerPane->macAddressString(), QString::fromLatin1(macAnswer), patience);
    else
        QTRY_VERIFY_WITH_TIMEOUT(
            fixture.dialogs.alerts.value(1).title.startsWith(QStringLiteral("POWER OK\n\r")), patience);
    // The other pane is the port's listener: the update's read-back hears nothing, and says so.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.pane->isReadingVersionBack(), patience);
}

// Power status to a hub that does not answer it, then MAC address: the update is refused while either
// is out, and goes ahead once both are done.
void FirmwareUpdatePortTest::requestStillOutRefusesTheUpdate() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.hub.setAnswer('0', QByteArray());
    fixture.press(QStringLiteral("Power status"));
    fixture.press(QStringLiteral("MAC address"));
    const QByteArray file = firmwareOfLines(3);
    startUpdate(fixture, file);

    QCOMPARE(fixture.dialogs.alerts.value(0), stillAnswering);
    QCOMPARE(fixture.pane->bootloaderSequence(), QString());
    QVERIFY(!fixture.pane->isUpdatingFirmware());
    const QList<Alert> afterTheRequests = {
        stillAnswering,
        {QStringLiteral("ERROR"), QStringLiteral("Please try again")},
        {QString::fromLatin1(macAnswer), QStringLiteral("Success")},
    };
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, afterTheRequests, patience);
    QCOMPARE(fixture.hub.received(), QByteArray("03"));
    QVERIFY(!fixture.isBusy());

    fixture.dialogs.alerts.clear();
    fixture.hub.clearReceived();
    startUpdate(fixture, file);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 2, patience);
    QCOMPARE(fixture.dialogs.alerts.constFirst(), finished);
    QCOMPARE(fixture.hub.received(), "7bu" + withoutLineFeeds(file) + "4");
}

// A plain send of another pane while the bootloader waits for its prompt fails instead of reaching it.
void FirmwareUpdatePortTest::otherWritesDuringTheUpdateFail() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.hub.faults().silent = true; // the bootloader's prompt does not come: the handshake waits
    startUpdate(fixture, firmwareOfLines(2));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.hub.received(), QByteArray("7b"), patience);
    QVERIFY(fixture.pane->isUpdatingFirmware());
    QCOMPARE(fixture.pane->bootloaderSequence(), QStringLiteral("1"));

    // Another pane's version query is a plain send.
    auto other = UtilitiesViewController::create();
    other->buttonFirmwareVersion(nullptr);
    QCOMPARE(other->queryNumber(), QStringLiteral("4"));
    QVERIFY(fixture.pane->deviceLink().holdsExclusiveUse());
    // A request waits for the update's end; then the bootloader prompts after all and the update ends.
    other->buttonPowerStatus(nullptr);
    const QByteArray file = firmwareOfLines(2);
    fixture.hub.faults() = AnswerFaults();
    fixture.hub.sendUnprompted(">");
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 2, patience);
    QCOMPARE(fixture.dialogs.alerts.first(), finished);
    // The waiting request as the port is let go of, then the update's own "4" after its alert; the other
    // pane is the port's listener, so the version's answer reaches it, not the read-back.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.hub.received(), "7bu" + withoutLineFeeds(file) + "04", patience);
    QVERIFY(fixture.dialogs.alerts.at(1).title.startsWith(QStringLiteral("POWER OK\n\r")));
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.pane->isReadingVersionBack(), patience);
}

// At a real line's rate the kernel takes a line at once and the wire needs 46 ms for it: the pause
// follows that, so the bootloader has its whole 0.1 s of quiet after every line. The quiet is taken from
// the port's own writes (a pseudo-terminal hands bytes over a few milliseconds late at times); the hub,
// on a thread of its own and taking the bytes at 960 a second, records the lines.
void FirmwareUpdatePortTest::pauseCountsFromTheWireAt9600Baud() {
    QTemporaryDir folder;
    HubOnItsThread line(folder.filePath(QStringLiteral("dev/ttyUSB0")), 960);
    QVERIFY(line.isReady());
    SerialPortManager::shared().useGivenDevices({line.devicePath()});
    ScriptedDialogs dialogs;
    const QByteArray file = firmwareOfLines(15);
    const QString path = folder.filePath(QStringLiteral("grillora.hex"));
    QVERIFY(FirmwareImage::writeTo(path, file));
    // Every write of the port, as it happens: a firmware line's characters are writes of their own.
    std::vector<TimedWrite> writeTimes;
    QElapsedTimer clock;
    clock.start();
    const std::shared_ptr<SerialPort> port = SerialPortManager::shared().portForPath(line.devicePath());
    const QMetaObject::Connection timingWrites =
        connect(port.get(), &SerialPort::wroteToLine, this, [&](qsizetype bytes) {
            writeTimes.push_back({clock.nsecsElapsed(), bytes});
        });
    {
        auto pane = UtilitiesViewController::create();
        pane->view()->show();
        auto *progress = pane->view()->findChild<QProgressBar *>(QStringLiteral("firmwareUploadProgress"));
        QVERIFY(progress);
        int largestProgress = 0;
        connect(progress, &QProgressBar::valueChanged, this,
                [&](int value) { largestProgress = std::max(largestProgress, value); });
        dialogs.answerNextQuestion(false);
        dialogs.answerNextQuestion(true);
        dialogs.chooseNextFile(path);
        pane->buttonUpdateFirmware(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!pane->isUpdatingFirmware() && !pane->isReadingVersionBack(), patience);
        QCOMPARE(dialogs.alerts.value(0), finished);
        QCOMPARE(largestProgress, 17);
    }
    disconnect(timingWrites);

    // The hub takes the bytes at the line's rate on a thread of its own: on a busy machine the last line
    // can still be on its way when the pane is done, and the devices are taken away only once it has
    // arrived: a closed pseudo-terminal need not hand over what it still held.
    QByteArray uploaded;
    qsizetype lines = 0;
    const auto hubHasTaken = [&] {
        line.onHubThread([&] {
            uploaded = line.hub()->firmwareUpload();
            lines = line.hub()->firmwareLines().size();
        });
        return lines;
    };
    QTRY_COMPARE_WITH_TIMEOUT(hubHasTaken(), qsizetype(16), patience);
    QCOMPARE(uploaded, withoutLineFeeds(file));
    QCoreApplication::sendPostedEvents();
    SerialPortManager::shared().useGivenDevices({});

    // On a line that starts sending at each write: never less than the whole pause. A pause counted from
    // the kernel's taking the line leaves about 54 ms.
    const std::vector<double> quiets = quietsBetweenWriteBurstsMs(writeTimes, 960);
    // Fifteen lines after the first with bytes; the bootloader's exchange may make a burst of its own.
    QVERIFY2(quiets.size() >= 14, qPrintable(QString::number(quiets.size())));
    for (std::size_t index = 0; index < quiets.size(); ++index)
        QVERIFY2(
            quiets[index] >= 100.0,
            qPrintable(QStringLiteral("%1 ms of quiet after line %2").arg(quiets[index]).arg(index + 2)));
}

// On a line that takes 960 bytes a second, the time left the pane works out when the upload starts, and
// halfway, holds every remaining line's bytes and pause, and is not more than the rest of the upload then
// takes (within a few percent). A busy machine only lengthens the upload, so how close the estimate comes
// from below is the firmware benchmark's figure, not this test's.
void FirmwareUpdatePortTest::timeLeftMatchesTheLineAt9600Baud() {
    QTemporaryDir folder;
    HubOnItsThread line(folder.filePath(QStringLiteral("dev/ttyUSB0")), 960);
    QVERIFY(line.isReady());
    SerialPortManager::shared().useGivenDevices({line.devicePath()});
    ScriptedDialogs dialogs;
    const QByteArray file = firmwareOfLines(40);
    const QStringList lines = QString::fromLatin1(file).split(u'\n');
    const QString path = folder.filePath(QStringLiteral("grillora.hex"));
    QVERIFY(FirmwareImage::writeTo(path, file));
    QElapsedTimer clock;
    clock.start();
    struct Estimate {
        qint64 atMs;
        int linesSent;
        std::chrono::milliseconds left;
    };
    QList<Estimate> estimates;
    qint64 finishedAtMs = -1;
    dialogs.whileAlertIsShown([&](const Alert &) { finishedAtMs = clock.elapsed(); });
    {
        auto pane = UtilitiesViewController::create();
        pane->view()->show();
        auto *progress = pane->view()->findChild<QProgressBar *>(QStringLiteral("firmwareUploadProgress"));
        QVERIFY(progress);
        // The upload starts as the bar is shown at 0; halfway is the first count past half the lines.
        connect(progress, &QProgressBar::valueChanged, this, [&](int value) {
            if ((value == 0 && estimates.isEmpty()) || (value > 20 && estimates.size() == 1))
                estimates.append(
                    {clock.elapsed(), value,
                     FirmwareProgress::timeLeft(lines, value, 9600, FirmwareUpload::pauseAfterLine)});
        });
        dialogs.answerNextQuestion(false);
        dialogs.answerNextQuestion(true);
        dialogs.chooseNextFile(path);
        pane->buttonUpdateFirmware(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!pane->isUpdatingFirmware() && !pane->isReadingVersionBack(), patience);
        QCOMPARE(dialogs.alerts.value(0), finished);
    }
    QCoreApplication::sendPostedEvents();
    SerialPortManager::shared().useGivenDevices({});

    QCOMPARE(estimates.size(), 2);
    for (const Estimate &estimate : std::as_const(estimates)) {
        const auto actualMs = double(finishedAtMs - estimate.atMs);
        const auto estimatedMs = double(estimate.left.count());
        double floorMs = 0;
        for (qsizetype index = estimate.linesSent; index < lines.size(); ++index)
            floorMs += double(lines.at(index).size()) * 1000.0 / 960 + 100.0;
        QVERIFY2(estimatedMs >= floorMs && estimatedMs <= 1.05 * actualMs,
                 qPrintable(QStringLiteral("estimated %1 ms, the line's floor %2 ms, took %3 ms")
                                .arg(estimatedMs)
                                .arg(floorMs)
                                .arg(actualMs)));
    }
}

// After an upload of 300 lines the traffic log holds one line for each, its text as it was sent, and
// what came before the upload is still there.
void FirmwareUpdatePortTest::trafficLogTakesAFirmwareLineAsOneLine() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    HubTrafficLog &log = HubTrafficLog::shared();
    log.clear();
    fixture.press(QStringLiteral("Power status"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 1, patience);
    QCOMPARE(log.lineCount(), 2);
    // 299 data records and the end-of-file record, CR LF line ends: the CR is sent, and shown.
    const QByteArray file = firmwareOfLines(299).replace("\n", "\r\n");
    startUpdate(fixture, file);
    // The upload's alert, then the version read back.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 3, 60000);
    QCOMPARE(fixture.dialogs.alerts.at(1), finished);

    // "0" and "POWER OK", "7", "b", ">", "u", "U", then the 300 lines (the empty last one sends nothing),
    // then the version read back.
    QCOMPARE(log.lineCount(), 2 + 5 + 300 + 2);
    QCOMPARE(log.line(307).mid(13), QStringLiteral("sent 4"));
    QCOMPARE(log.line(0).mid(13), QStringLiteral("sent 0"));
    QCOMPARE(log.line(6).mid(13), QStringLiteral("received U"));
    const QList<QByteArray> sentLines = file.split('\n');
    for (int index = 0; index < 300; ++index)
        QCOMPARE(log.line(7 + index).mid(13), QStringLiteral("sent ") +
                                                  QString::fromLatin1(sentLines.at(index).chopped(1)) +
                                                  QStringLiteral("\\x0D"));
}

// While one check waits for the service, the button that would start a second is locked: one request,
// one result, and afterwards the plain version query shows the hub's version again.
void FirmwareUpdatePortTest::oneVersionCheckAtATime() {
    StandinAccountService service;
    QVERIFY(connectClientTo(service));
    service.setLatestFirmware(10, QStringLiteral("10.5"));
    service.misbehave(StandinAccountService::Misbehaviour::AnswerLate);
    service.setAnswerDelay(std::chrono::milliseconds(1500));
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.dialogs.answerNextQuestion(true);
    fixture.press(QStringLiteral("Update firmware"));
    QTRY_COMPARE_WITH_TIMEOUT(service.receivedPaths().size(), 1, patience);

    QVERIFY(!fixture.control(QStringLiteral("Update firmware"))->isEnabled());
    fixture.dialogs.answerNextQuestion(true);
    fixture.press(QStringLiteral("Update firmware"));
    const Alert latest{
        QStringLiteral("Your Grillora is updated with the latest version. There is no need to update."),
        QStringLiteral("Latest Version Detected")};
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, QList<Alert>{latest}, patience);
    QCOMPARE(fixture.dialogs.questions.size(), 1);
    QCOMPARE(service.receivedPaths(), QStringList{servicePath + QStringLiteral("GetLatestFirmware/10")});
    QCOMPARE(fixture.hub.received(), QByteArray("4"));
    QVERIFY(fixture.control(QStringLiteral("Update firmware"))->isEnabled());

    fixture.press(QStringLiteral("Firmware version"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 2, patience);
    QCOMPARE(fixture.dialogs.alerts.last(),
             (Alert{QStringLiteral("10.5\n\r"), QStringLiteral("Device Firmware Version")}));
    QCOMPARE(service.receivedPaths().size(), 1);
}

// Unplugged while the bootloader's answer is awaited: the alert that fits the stage, and the pane as
// before an update, its port let go.
void FirmwareUpdatePortTest::unpluggedDuringTheHandshake_data() {
    QTest::addColumn<QByteArray>("silentAfter"); // the hub stops answering once it has sent this
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<Alert>("alert");
    QTest::newRow("awaiting the prompt")
        << QByteArray() << QByteArray("7b")
        << Alert{QStringLiteral("Encountered problem with entering bootloader"), QStringLiteral("Error")};
    QTest::newRow("awaiting the upload's start")
        << QByteArray(">") << QByteArray("7bu")
        << Alert{QStringLiteral("Encountered problem with uploading data"), QStringLiteral("Error")};
}

void FirmwareUpdatePortTest::unpluggedDuringTheHandshake() {
    QFETCH(QByteArray, silentAfter);
    QFETCH(QByteArray, received);
    QFETCH(Alert, alert);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    if (silentAfter.isEmpty())
        fixture.hub.faults().silent = true;
    connect(&fixture.hub, &SimulatedHub::answerPieceSent, this, [&](const QByteArray &bytes) {
        if (bytes == silentAfter)
            fixture.hub.faults().silent = true;
    });
    bool runningDuringTheHandshake = false;
    bool runningAfter = true;
    connect(fixture.pane.get(), &UtilitiesViewController::firmwareUpdateRunningChanged, this,
            [&](bool running) { (running ? runningDuringTheHandshake : runningAfter) = running; });
    startUpdate(fixture, firmwareOfLines(2));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.hub.received(), received, patience);
    QVERIFY(runningDuringTheHandshake);
    QVERIFY(!fixture.control(QStringLiteral("Power status"))->isEnabled());

    // The pane is lit again before the alert is shown.
    QList<bool> litDuringAlerts;
    fixture.dialogs.whileAlertIsShown(
        [&](const Alert &) { litDuringAlerts.append(!fixture.isBusy() && fixture.opacity() == 1.0); });
    fixture.hub.unplug();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, QList<Alert>{alert}, patience);
    QCOMPARE(litDuringAlerts, QList<bool>{true});
    QCOMPARE(fixture.pane->bootloaderSequence(), QString());
    QVERIFY(!fixture.isBusy());
    QVERIFY(!fixture.pane->isUpdatingFirmware());
    QVERIFY(!runningAfter);
    QVERIFY(fixture.control(QStringLiteral("Power status"))->isEnabled());
    QVERIFY(fixture.control(QStringLiteral("Update firmware"))->isEnabled());

    QTRY_VERIFY_WITH_TIMEOUT(!DeviceLinkTestAccess::port(fixture.pane->deviceLink()), patience);
    QCOMPARE(fixture.dialogs.alerts, QList<Alert>{alert});
}

// Unplugged in stage "1" and plugged in again while an alert of the handshake is up: once the alerts are
// dismissed the pane holds the hub's port, open, and the next press reaches the hub.
void FirmwareUpdatePortTest::pluggedInAgainDuringAHandshakeAlert_data() {
    QTest::addColumn<QByteArray>("answer"); // what the bootloader sends in stage "1"; none: unplugged then
    QTest::addColumn<Alert>("first");
    const Alert entering{QStringLiteral("Encountered problem with entering bootloader"),
                         QStringLiteral("Error")};
    const Alert notInBootloader{QStringLiteral("Failed to enter bootloader mode"), QStringLiteral("Error")};
    QTest::newRow("during \"Encountered problem with entering bootloader\"") << QByteArray() << entering;
    QTest::newRow("during \"Failed to enter bootloader mode\"") << QByteArray("x") << notInBootloader;
}

void FirmwareUpdatePortTest::pluggedInAgainDuringAHandshakeAlert() {
    QFETCH(QByteArray, answer);
    QFETCH(Alert, first);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.device.announcePlugging();
    fixture.hub.faults().silent = true;
    startUpdate(fixture, firmwareOfLines(2));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.hub.received(), QByteArray("7b"), patience);

    bool pluggedInAgain = false;
    fixture.dialogs.whileAlertIsShown([&](const Alert &) {
        if (std::exchange(pluggedInAgain, true))
            return;
        if (!answer.isEmpty())
            fixture.hub.unplug();
        const auto portIsOpen = [&] {
            const std::shared_ptr<SerialPort> &port = DeviceLinkTestAccess::port(fixture.pane->deviceLink());
            return port && port->isOpen();
        };
        QVERIFY(QTest::qWaitFor([&] { return !portIsOpen(); }, patience));
        QVERIFY(fixture.hub.plugIn());
        QVERIFY(QTest::qWaitFor(portIsOpen, patience));
    });
    if (answer.isEmpty()) {
        fixture.hub.unplug();
    } else {
        fixture.hub.faults() = AnswerFaults();
        fixture.hub.sendUnprompted(answer);
    }
    QTRY_VERIFY_WITH_TIMEOUT(pluggedInAgain, patience);
    QTest::qWait(200);

    const std::shared_ptr<SerialPort> &port = DeviceLinkTestAccess::port(fixture.pane->deviceLink());
    QVERIFY(port && port->isOpen());
    QVERIFY(!fixture.pane->isUpdatingFirmware());
    QVERIFY(fixture.control(QStringLiteral("Power status"))->isEnabled());
    fixture.hub.clearReceived();
    fixture.dialogs.whileAlertIsShown(nullptr);
    // The simulated hub stays in its bootloader across the unplugging, and does not answer.
    fixture.press(QStringLiteral("Power status"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.hub.received(), QByteArray("0"), patience);
    QCOMPARE(fixture.dialogs.alerts.constFirst(), first);
}

// The bootloader's prompt merged with other bytes in one chunk is no prompt ("Failed to enter bootloader
// mode"), and the exchange ends with it: the port let go of, the pane's controls and the window free, and
// a prompt that comes later sends nothing.
void FirmwareUpdatePortTest::mergedBootloaderAnswerLeavesThePaneFree_data() {
    QTest::addColumn<QByteArray>("chunk");
    QTest::newRow(">>") << QByteArray(">>");
    QTest::newRow(">U") << QByteArray(">U");
}

void FirmwareUpdatePortTest::mergedBootloaderAnswerLeavesThePaneFree() {
    QFETCH(QByteArray, chunk);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    bool runningAfter = true;
    connect(fixture.pane.get(), &UtilitiesViewController::firmwareUpdateRunningChanged, this,
            [&](bool running) { runningAfter = running; });
    fixture.hub.faults().silent = true;
    const QByteArray file = firmwareOfLines(2);
    startUpdate(fixture, file);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.hub.received(), QByteArray("7b"), patience);
    QVERIFY(fixture.pane->isUpdatingFirmware());

    fixture.hub.faults() = AnswerFaults();
    fixture.hub.sendUnprompted(chunk);
    const Alert notInBootloader{QStringLiteral("Failed to enter bootloader mode"), QStringLiteral("Error")};
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, QList<Alert>{notInBootloader}, patience);
    QCOMPARE(fixture.pane->bootloaderSequence(), QString());
    QVERIFY(!fixture.pane->isUpdatingFirmware());
    QVERIFY(!fixture.pane->deviceLink().holdsExclusiveUse());
    QVERIFY(!runningAfter);
    QVERIFY(!fixture.isBusy());
    QVERIFY(fixture.control(QStringLiteral("Power status"))->isEnabled());
    QVERIFY(fixture.control(QStringLiteral("Update firmware"))->isEnabled());

    // The exchange is over: a prompt that comes later is no bootloader answer.
    fixture.hub.sendUnprompted(">");
    QTRY_COMPARE_WITH_TIMEOUT(fixture.pane->lastReceivedString(), QStringLiteral(">"), patience);
    QVERIFY(fixture.sendMarkerAndWait());
    QCOMPARE(fixture.receivedBeforeMarker(), QByteArray("7b"));
    QCOMPARE(fixture.dialogs.alerts, QList<Alert>{notInBootloader});
    QVERIFY(!fixture.pane->isUpdatingFirmware());
}

QTEST_MAIN(FirmwareUpdatePortTest)
#include "tst_firmware_update_port.moc"
