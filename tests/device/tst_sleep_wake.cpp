// Sleep and wake: a private bus daemon, a stand-in logind on it that emits PrepareForSleep, and the
// device list watching that bus.

#include "DeviceCommandSenders.h"
#include "DeviceLink.h"
#include "DeviceLinkTestAccess.h"
#include "RecordingListener.h"
#include "SerialPort.h"
#include "SerialPortManager.h"
#include "SimulatedHub.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <termios.h>

namespace {
// The pane is itself the listener its link reports to, so a test reads what the link told it
// straight from the pane. The RecordingListener base is built before link takes the reference to
// it.
struct Pane : RecordingListener {
    DeviceLink link{*this};
    QString queryNumber;
};

// Qt keeps D-Bus connections by name for the whole process, so the emit helpers need just this
// string to choose which sender a signal comes from.
const QString standInName = QStringLiteral("standin-logind");
const QString appName = QStringLiteral("grillora-under-test");
} // namespace

// The tests share one bus and the process-wide SerialPortManager, which initTestCase sets watching
// through the app connection. Each test emits a signal from a named connection, then runs the
// event loop so the manager can react.
class SleepWakeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void openPortsCloseForSleepAndReopenOnWake();
    void signalFromAnotherSenderIsIgnored();
    void shutdownIsToldWhenItComes();

private:
    bool emitPrepareForSleep(const QString &connectionName, bool goingToSleep);
    bool emitPrepareFor(const QString &member, const QString &connectionName, bool starting);

    // Declared before busDaemon and so destroyed after it: the folder holding the socket outlives
    // the daemon's process object.
    QTemporaryDir busFolder;
    QProcess busDaemon;
    QString busAddress;
};

void SleepWakeTest::initTestCase() {
    QVERIFY(busFolder.isValid());
    // With --nofork the daemon stays our child, so terminate() reaches it. The socket gets a
    // generated name inside busFolder, so the address has to be read back from standard output.
    busDaemon.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                     QStringLiteral("--print-address=1"),
                     QStringLiteral("--address=unix:tmpdir=") + busFolder.path()});
    QVERIFY2(busDaemon.waitForStarted(10000), "dbus-daemon could not be started");
    QTRY_VERIFY_WITH_TIMEOUT(busDaemon.canReadLine(), 10000);
    busAddress = QString::fromLocal8Bit(busDaemon.readLine()).trimmed();

    QDBusConnection standIn = QDBusConnection::connectToBus(busAddress, standInName);
    QVERIFY(standIn.isConnected());
    QVERIFY(standIn.registerService(QStringLiteral("org.freedesktop.login1")));
    QDBusConnection app = QDBusConnection::connectToBus(busAddress, appName);
    QVERIFY(app.isConnected());
    SerialPortManager::shared().watchSleepOn(app);
}

void SleepWakeTest::cleanupTestCase() {
    // The manager is moved to an unconnected connection before the one it watches is closed.
    SerialPortManager::shared().watchSleepOn(QDBusConnection(QString()));
    QDBusConnection::disconnectFromBus(standInName);
    QDBusConnection::disconnectFromBus(appName);
    QDBusConnection::disconnectFromBus(QStringLiteral("other-sender"));
    busDaemon.terminate();
    busDaemon.waitForFinished(5000);
}

bool SleepWakeTest::emitPrepareForSleep(const QString &connectionName, bool goingToSleep) {
    return emitPrepareFor(QStringLiteral("PrepareForSleep"), connectionName, goingToSleep);
}

bool SleepWakeTest::emitPrepareFor(const QString &member, const QString &connectionName, bool starting) {
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"), member);
    signal << starting;
    // True means the message was queued, not that it was received, so callers still have to wait
    // for its effect.
    return QDBusConnection(connectionName).send(signal);
}

// PrepareForShutdown(true) is told, as the program then ends; its cancellation (false) and the same
// signal from another sender are not. The ports stay as they were: quitting closes them.
void SleepWakeTest::shutdownIsToldWhenItComes() {
    SerialPortManager &manager = SerialPortManager::shared();
    QSignalSpy told(&manager, &SerialPortManager::shutdownIsComing);
    // If an earlier test already opened this name, connectToBus returns that same connection.
    QVERIFY(QDBusConnection::connectToBus(busAddress, QStringLiteral("other-sender")).isConnected());
    QVERIFY(emitPrepareFor(QStringLiteral("PrepareForShutdown"), QStringLiteral("other-sender"), true));
    QVERIFY(emitPrepareFor(QStringLiteral("PrepareForShutdown"), standInName, false));
    QVERIFY(emitPrepareFor(QStringLiteral("PrepareForShutdown"), standInName, true));
    QVERIFY(told.wait(5000));
    // Signals from one sender arrive in order: the two before were dropped, not late.
    QCOMPARE(told.count(), 1);
}

void SleepWakeTest::openPortsCloseForSleepAndReopenOnWake() {
    QTemporaryDir devices;
    SimulatedHub hub;
    // This hub's port is never opened. It shows that waking reopens the ports that sleep closed,
    // not every known port.
    SimulatedHub closedBefore;
    QVERIFY(hub.start() && hub.placeLinkAt(devices.filePath(QStringLiteral("dev/ttyUSB0"))));
    QVERIFY(closedBefore.start() && closedBefore.placeLinkAt(devices.filePath(QStringLiteral("rfcomm0"))));
    SerialPortManager &manager = SerialPortManager::shared();
    manager.useGivenDevices({hub.devicePath(), closedBefore.devicePath()});
    const std::shared_ptr<SerialPort> closedPort = manager.portForPath(closedBefore.devicePath());
    QVERIFY(closedPort && !closedPort->isOpen());

    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    const std::shared_ptr<SerialPort> port = DeviceLinkTestAccess::port(pane.link);
    QVERIFY(port && port->isOpen());

    QVERIFY(emitPrepareForSleep(standInName, true));
    // The signal arrives through the event loop, which this check keeps running while it polls.
    QTRY_VERIFY_WITH_TIMEOUT(!port->isOpen(), 5000);
    QVERIFY(!hub.isHeldExclusively());

    QVERIFY(emitPrepareForSleep(standInName, false));
    QTRY_VERIFY_WITH_TIMEOUT(port->isOpen(), 5000);
    QVERIFY(hub.isHeldExclusively());
    // Read from the hub's side, to show that the reopened port was configured again: 9600 baud,
    // and a read that waits for at least one byte.
    termios settings{};
    QVERIFY(hub.readLineSettings(&settings));
    QCOMPARE(cfgetospeed(&settings), speed_t(B9600));
    QCOMPARE(int(settings.c_cc[VMIN]), 1);
    QVERIFY(!closedPort->isOpen());

    // The pane was not told and is still the listener.
    QVERIFY(pane.events.isEmpty());
    // A reply recorded by the same pane proves that the link works in both directions after the
    // wake.
    pane.queryNumber = DeviceCommand::queryPowerStatus(pane.link);
    QTRY_COMPARE(pane.replies, QList<QByteArray>{"POWER OK\n\r"});
    // The manager outlives this test, so its simulated devices are taken away before the next one.
    manager.useGivenDevices({});
}

void SleepWakeTest::signalFromAnotherSenderIsIgnored() {
    QTemporaryDir devices;
    SimulatedHub hub;
    QVERIFY(hub.start() && hub.placeLinkAt(devices.filePath(QStringLiteral("dev/ttyUSB0"))));
    SerialPortManager::shared().useGivenDevices({hub.devicePath()});
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    QVERIFY(DeviceLinkTestAccess::port(pane.link)->isOpen());

    QVERIFY(QDBusConnection::connectToBus(busAddress, QStringLiteral("other-sender")).isConnected());
    QVERIFY(emitPrepareForSleep(QStringLiteral("other-sender"), true));
    // There is no event to wait for when a signal is ignored, so the loop runs for a full second,
    // in which an accepted signal would have closed the port.
    QTest::qWait(1000);
    QVERIFY(DeviceLinkTestAccess::port(pane.link)->isOpen());
    SerialPortManager::shared().useGivenDevices({});
}

QTEST_GUILESS_MAIN(SleepWakeTest)
#include "tst_sleep_wake.moc"
