// logind's inhibitor locks during a firmware update, on a private bus with python3-dbusmock's logind
// template: from the bootloader entry to the update's end, however it ends, sleep and idle are blocked and
// shutdown delayed under the program's name and "Updating the hub's firmware"; then none is left. Without
// logind the update runs as it always did.

#include "FirmwareImage.h"
#include "PrivateNetworkBus.h"
#include "ProgramInfo.h"
#include "SleepInhibition.h"
#include "UtilitiesPaneFixture.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {
using Alert = ScriptedDialogs::Alert;
// Upper limit in milliseconds for each polled wait. The QTRY macros go on as soon as their
// condition holds, so the large value costs time only when a test fails.
constexpr int patience = 30000;
// Qt keeps the connection under this name: the tests get it back with QDBusConnection(busName),
// and the cleanup disconnects it by the same name.
const QString busName = QStringLiteral("inhibition-test");
const QString reason = QStringLiteral("Updating the hub's firmware");

// The inhibitors logind holds: what, who, why and mode of each, in the order they were taken.
QStringList inhibitors(const QDBusConnection &bus) {
    // A blocking call, so each poll of a QTRY macro asks logind afresh.
    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors")));
    // The error becomes an entry of its own, so a failed call can never pass for the empty list
    // that means "no locks held".
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {QStringLiteral("(no answer: %1)").arg(reply.errorMessage())};
    QStringList listed;
    // Qt has no ready type for an array of such structures and hands it over undecoded, to be read
    // here field by field.
    const auto array = reply.arguments().constFirst().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        QString what, who, why, mode;
        uint user = 0, process = 0;
        array.beginStructure();
        // All six fields have to be read in the order they were sent. User and process differ
        // between runs, so they are left out of the compared text.
        array >> what >> who >> why >> mode >> user >> process;
        array.endStructure();
        listed.append(QStringList{what, who, why, mode}.join(u'|'));
    }
    array.endArray();
    return listed;
}

// The comparison minds the order: the sleep and idle lock has to be listed before the shutdown
// lock, and both texts have to match to the letter.
const QStringList updateLocks = {
    QStringList{QStringLiteral("sleep:idle"), ProgramInfo::applicationName, reason, QStringLiteral("block")}
        .join(u'|'),
    QStringList{QStringLiteral("shutdown"), ProgramInfo::applicationName, reason, QStringLiteral("delay")}
        .join(u'|'),
};

enum class Ending { Completed, WrongPrompt, UnpluggedAwaitingPrompt, UnpluggedDuringUpload };
} // namespace

// Needed for Ending to be a test data column; it stands outside the unnamed namespace because the
// macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(Ending)

class FirmwareUpdateInhibitionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void locksHeldWhileTheUpdateRuns_data();
    void locksHeldWhileTheUpdateRuns();
    void withoutLogindTheUpdateRuns();

private:
    void startUpdate(UtilitiesPaneFixture &fixture, int records);

    // Declared before the process, so destroyed after it: the mock is gone before its bus is.
    PrivateNetworkBus bus;
    QProcess logind;
};

void FirmwareUpdateInhibitionTest::initTestCase() {
    QVERIFY(bus.startBus());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The template serves on the system bus: here, the private one.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.busAddress());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.busAddress());
    logind.setProcessEnvironment(environment);
    // The mock's error output appears in the test's own, which shows why it did not start.
    logind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    logind.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                  QStringLiteral("logind")});
    QVERIFY2(logind.waitForStarted(10000), "python3-dbusmock could not be started");
    const QDBusConnection connection = bus.connect(busName);
    QVERIFY(connection.isConnected());
    // A started process does not yet own its bus name. Without this wait the first update could
    // begin before logind can be reached.
    QTRY_VERIFY_WITH_TIMEOUT(
        connection.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1")).value(),
        patience);
    SleepInhibition::useBus(connection);
}

void FirmwareUpdateInhibitionTest::cleanupTestCase() {
    // The connection is replaced while it still works, before the mock ends and the name is
    // disconnected.
    SleepInhibition::useBus(QDBusConnection(QString()));
    logind.terminate();
    logind.waitForFinished(5000);
    QDBusConnection::disconnectFromBus(busName);
}

// The answers and the file are queued before the press, because the update's dialogs take them
// from there: No to the first question, Yes to the second, then the file.
void FirmwareUpdateInhibitionTest::startUpdate(UtilitiesPaneFixture &fixture, int records) {
    const QString file = fixture.writeFile(QStringLiteral("grillora.hex"), FirmwareImage::ofRecords(records));
    fixture.dialogs.answerNextQuestion(false);
    fixture.dialogs.answerNextQuestion(true);
    fixture.dialogs.chooseNextFile(file);
    fixture.press(QStringLiteral("Update firmware"));
}

// Each row pairs an ending with the complete list of alerts it has to produce, in order.
void FirmwareUpdateInhibitionTest::locksHeldWhileTheUpdateRuns_data() {
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QList<Alert>>("alerts");
    // A completed update ends once the hub has told its version again.
    QTest::newRow("completed") << Ending::Completed
                               << QList<Alert>{{QStringLiteral("Finished Updating Firmware"),
                                                QStringLiteral("Success")},
                                               {QStringLiteral("The hub now runs firmware version 10.5."),
                                                QStringLiteral("Device Firmware Version")}};
    QTest::newRow("a wrong prompt") << Ending::WrongPrompt
                                    << QList<Alert>{{QStringLiteral("Failed to enter bootloader mode"),
                                                     QStringLiteral("Error")}};
    QTest::newRow("unplugged awaiting the prompt")
        << Ending::UnpluggedAwaitingPrompt
        << QList<Alert>{
               {QStringLiteral("Encountered problem with entering bootloader"), QStringLiteral("Error")}};
    QTest::newRow("unplugged during the upload")
        << Ending::UnpluggedDuringUpload
        << QList<Alert>{{QStringLiteral("Problem encountered during final bootloader sequence"),
                         QStringLiteral("Error")}};
}

void FirmwareUpdateInhibitionTest::locksHeldWhileTheUpdateRuns() {
    QFETCH(Ending, ending);
    QFETCH(QList<Alert>, alerts);
    const QDBusConnection connection(busName);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    QCOMPARE(inhibitors(connection), QStringList());
    const bool awaitingPrompt = ending == Ending::WrongPrompt || ending == Ending::UnpluggedAwaitingPrompt;
    // With an empty answer to "b" the handshake stays waiting, and the test decides what comes
    // next.
    if (awaitingPrompt)
        fixture.hub.setAnswer('b', QByteArray(""));
    // Each line is followed by a 0.1 s pause: 40 records and the end-of-file record last about 4
    // s, enough to unplug the hub midway, while 10 records take just over 1 s.
    startUpdate(fixture, ending == Ending::Completed ? 10 : 40);

    if (awaitingPrompt)
        QTRY_COMPARE_WITH_TIMEOUT(fixture.hub.received(), QByteArray("7b"), patience);
    else
        QTRY_VERIFY_WITH_TIMEOUT(fixture.pane->isUploadingFirmware(), patience);
    // Both sides are checked: logind's own list, and the pane's count of 2, one for each entry of
    // updateLocks.
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(connection), updateLocks, patience);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.pane->updateInhibition().locksHeld(), 2, patience);

    switch (ending) {
    case Ending::Completed:
        break;
    case Ending::WrongPrompt:
        // The prompt is a lone ">"; with more bytes in the same chunk it counts as a wrong one.
        fixture.hub.sendUnprompted(">\n\r");
        break;
    case Ending::UnpluggedAwaitingPrompt:
    case Ending::UnpluggedDuringUpload:
        fixture.hub.unplug();
        break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, alerts, patience);
    QVERIFY(!fixture.pane->isUpdatingFirmware());
    // Checked without waiting: once the last alert is recorded, the pane must already have let go
    // of its locks.
    QCOMPARE(fixture.pane->updateInhibition().locksHeld(), 0);
    // Polled, because logind drops a lock only when it notices that the lock's descriptor was
    // closed.
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(connection), QStringList(), patience);
}

// With no logind on the bus nothing is held, and the update runs as it always did.
void FirmwareUpdateInhibitionTest::withoutLogindTheUpdateRuns() {
    const QDBusConnection connection(busName);
    PrivateNetworkBus emptyBus;
    QVERIFY(emptyBus.startBus());
    SleepInhibition::useBus(emptyBus.connect(QStringLiteral("no-logind")));
    {
        // The block destroys the fixture, and the pane with it, while the bus without logind is
        // still the one in use.
        UtilitiesPaneFixture fixture;
        QVERIFY(fixture.isReady());
        startUpdate(fixture, 10);
        QTRY_COMPARE_WITH_TIMEOUT(
            fixture.dialogs.alerts,
            (QList<Alert>{{QStringLiteral("Finished Updating Firmware"), QStringLiteral("Success")},
                          {QStringLiteral("The hub now runs firmware version 10.5."),
                           QStringLiteral("Device Firmware Version")}}),
            patience);
        QCOMPARE(fixture.pane->updateInhibition().locksHeld(), 0);
        // The hub records the upload without line feeds, so they are taken out of the expected
        // file too.
        QCOMPARE(fixture.hub.firmwareUpload(), FirmwareImage::ofRecords(10).replace('\n', QByteArray()));
    }
    // The shared connection is put back before the temporary one is disconnected and its bus goes
    // at the function's end.
    SleepInhibition::useBus(connection);
    QDBusConnection::disconnectFromBus(QStringLiteral("no-logind"));
}

QTEST_MAIN(FirmwareUpdateInhibitionTest)
#include "tst_firmware_update_inhibition.moc"
