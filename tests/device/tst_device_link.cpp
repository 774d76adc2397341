// Device links of several panes over simulated hubs and the process-wide device list: the device choice,
// the listener rules, removal and reconnection, and the removal handling at exit.

#include "DeviceCommandSenders.h"
#include "DeviceLink.h"
#include "DeviceLinkTestAccess.h"
#include "HubDeviceChoice.h"
#include "RecordingListener.h"
#include "SerialPort.h"
#include "SerialPortManager.h"
#include "SimulatedHub.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <termios.h>

namespace {
// A device pane: its link and what it was told.
struct Pane : RecordingListener {
    DeviceLink link{*this};
    QString queryNumber;
};

speed_t lineSpeed(const SimulatedHub &hub) {
    termios settings{};
    return hub.readLineSettings(&settings) ? cfgetospeed(&settings) : speed_t(0);
}
} // namespace

class DeviceLinkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void indexOfDevice_data();
    void indexOfDevice();
    void setUpOpensTheChosenDeviceAt9600_data();
    void setUpOpensTheChosenDeviceAt9600();
    void noDeviceMeansNoPortAndNoEvents_data();
    void noDeviceMeansNoPortAndNoEvents();
    void listenerIsThePaneSetUpLast();
    void setUpAgainWithTheSamePortKeepsTheListener();
    void adapterArrivingLaterIsTaken();
    void adapterArrivingLaterLeavesTheUsersChoice();
    void unplugAndPlugInAgainUnderTheSamePath();
    void unplugAndPlugInAgainWhileAnAlertIsUp();
    void removalAnnouncedByTheSystem();
    void exitRunsTheRemovalHandlingOfEveryPort();
    void heldEventsComeInOrderOnceReleased_data();
    void heldEventsComeInOrderOnceReleased();
    void handledEventComesAgainAfterTheHoldItBegan();
    void removalIsNotHeld();
    void heldEventsGoWithTheRemovedDevice();
    void deviceChosenDuringARequestWaitsForItsEnd();

private:
    std::unique_ptr<SimulatedHub> startHub(const QString &linkName);
    // A hub at the adapter's name, the one device listed.
    std::unique_ptr<SimulatedHub> startListedAdapter();

    std::unique_ptr<QTemporaryDir> folder;
    SerialPortManager *manager = nullptr;
};

void DeviceLinkTest::init() {
    folder = std::make_unique<QTemporaryDir>();
    manager = &SerialPortManager::shared();
    manager->useGivenDevices({});
}

void DeviceLinkTest::cleanup() {
    manager->useGivenDevices({});
    folder.reset();
}

std::unique_ptr<SimulatedHub> DeviceLinkTest::startHub(const QString &linkName) {
    auto hub = std::make_unique<SimulatedHub>();
    if (!hub->start() || !hub->placeLinkAt(folder->filePath(linkName)))
        return nullptr;
    return hub;
}

std::unique_ptr<SimulatedHub> DeviceLinkTest::startListedAdapter() {
    auto hub = startHub(QStringLiteral("dev/ttyUSB0"));
    if (hub)
        manager->useGivenDevices({hub->devicePath()});
    return hub;
}

void DeviceLinkTest::indexOfDevice_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("index");
    QTest::newRow("first without the pattern, second with it")
        << QStringList{QStringLiteral("/dev/rfcomm0"), QStringLiteral("/dev/ttyUSB0")} << 1;
    QTest::newRow("none with it: none chosen") << QStringList{QStringLiteral("/dev/rfcomm0")} << -1;
    QTest::newRow("no devices") << QStringList{} << -1;
    QTest::newRow("two adapters") << QStringList{QStringLiteral("/dev/ttyUSB1"),
                                                 QStringLiteral("/dev/ttyUSB0")}
                                  << 0;
}

void DeviceLinkTest::indexOfDevice() {
    QFETCH(QStringList, paths);
    QFETCH(int, index);
    manager->useGivenDevices(paths);
    Pane pane;
    QCOMPARE(pane.link.indexOfDevice(), index);
}

void DeviceLinkTest::setUpOpensTheChosenDeviceAt9600_data() {
    QTest::addColumn<bool>("withAdapter");
    QTest::addColumn<bool>("userChoosesOther");
    QTest::newRow("other device first, adapter second") << true << false;
    QTest::newRow("the user chose the other device over the adapter") << true << true;
    QTest::newRow("only the other device, chosen by the user") << false << true;
}

void DeviceLinkTest::setUpOpensTheChosenDeviceAt9600() {
    QFETCH(bool, withAdapter);
    QFETCH(bool, userChoosesOther);
    const auto other = startHub(QStringLiteral("rfcomm0"));
    const auto adapter = startHub(QStringLiteral("dev/ttyUSB0"));
    QVERIFY(other && adapter);
    QStringList paths{other->devicePath()};
    if (withAdapter)
        paths.append(adapter->devicePath());
    manager->useGivenDevices(paths);
    if (userChoosesOther)
        HubDeviceChoice::shared().choose(other->devicePath());

    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    QCOMPARE(pane.link.availablePorts(), paths);
    QCOMPARE(pane.link.portManager(), manager);
    SimulatedHub &chosen = userChoosesOther ? *other : *adapter;
    SimulatedHub &notChosen = userChoosesOther ? *adapter : *other;
    QVERIFY(DeviceLinkTestAccess::port(pane.link));
    QCOMPARE(DeviceLinkTestAccess::port(pane.link)->path(), chosen.devicePath());
    QVERIFY(chosen.isHeldExclusively());
    QCOMPARE(lineSpeed(chosen), speed_t(B9600));
    QCOMPARE(DeviceLinkTestAccess::port(pane.link)->listener() != nullptr, true);
    QVERIFY(!notChosen.isHeldExclusively());

    pane.queryNumber = DeviceCommand::queryPowerStatus(pane.link);
    QTRY_COMPARE(pane.replies, QList<QByteArray>{"POWER OK\n\r"});
}

// No device listed, or only devices without the adapter pattern that the user has not chosen: the link
// holds no port, and none of them is opened or sent a byte.
void DeviceLinkTest::noDeviceMeansNoPortAndNoEvents_data() {
    QTest::addColumn<bool>("otherDeviceListed");
    QTest::newRow("no device") << false;
    QTest::newRow("a device without the pattern") << true;
}

void DeviceLinkTest::noDeviceMeansNoPortAndNoEvents() {
    QFETCH(bool, otherDeviceListed);
    const auto other = startHub(QStringLiteral("rfcomm0"));
    QVERIFY(other);
    if (otherDeviceListed)
        manager->useGivenDevices({other->devicePath()});
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    QVERIFY(!DeviceLinkTestAccess::port(pane.link));
    QCOMPARE(pane.link.availablePorts().isEmpty(), !otherDeviceListed);
    pane.link.queueRequest("0", ReplyTests::moreThan(3));
    QVERIFY(!pane.link.sendBytes("1"));
    QTest::qWait(2300);
    QVERIFY(pane.events.isEmpty());
    QVERIFY(!other->isHeldExclusively());
    QCOMPARE(other->received(), QByteArray());

    // A path that the list does not hold gives no port object.
    QVERIFY(!manager->portForPath(QStringLiteral("/dev/ttyUSB7")));
}

void DeviceLinkTest::listenerIsThePaneSetUpLast() {
    const auto hub = startHub(QStringLiteral("dev/ttyUSB0"));
    QVERIFY(hub);
    hub->faults().delay = std::chrono::milliseconds(400);
    manager->useGivenDevices({hub->devicePath()});

    auto utilities = std::make_unique<Pane>();
    utilities->link.initializeSerialPortForCommunication();
    utilities->queryNumber = DeviceCommand::queryPowerStatus(utilities->link);
    QTRY_COMPARE(hub->received(), QByteArray("0"));

    // Selecting another tab: the new pane takes the same port over, with the pending request.
    auto wifi = std::make_unique<Pane>();
    wifi->link.initializeSerialPortForCommunication();
    QCOMPARE(DeviceLinkTestAccess::port(wifi->link), DeviceLinkTestAccess::port(utilities->link));
    QTRY_COMPARE(wifi->replies, QList<QByteArray>{"POWER OK\n\r"});
    QVERIFY(utilities->events.isEmpty());

    // Destroying a pane neither closes the port nor leaves it listening.
    const std::shared_ptr<SerialPort> port = DeviceLinkTestAccess::port(wifi->link);
    utilities.reset();
    QVERIFY(port->isOpen());
    QVERIFY(port->listener() != nullptr);
    wifi.reset();
    QVERIFY(port->isOpen());
    QCOMPARE(port->listener(), nullptr);
    port->queueRequest({"0", ReplyTests::moreThan(3)});
    QTRY_COMPARE(hub->received(), QByteArray("00"));
    QTest::qWait(600); // the reply arrives with nobody listening
    QVERIFY(!port->hasPendingRequest());
}

void DeviceLinkTest::setUpAgainWithTheSamePortKeepsTheListener() {
    const auto hub = startHub(QStringLiteral("dev/ttyUSB0"));
    const auto other = startHub(QStringLiteral("rfcomm0"));
    QVERIFY(hub && other);
    manager->useGivenDevices({hub->devicePath()});
    Pane first;
    first.link.initializeSerialPortForCommunication();
    Pane last;
    last.link.initializeSerialPortForCommunication();

    // Every pane sets up again on the announcement, the first pane too; it already holds the port.
    QSignalSpy announcements(manager, &SerialPortManager::portsConnected);
    manager->announceArrival(other->devicePath());
    QVERIFY(announcements.wait(5000));
    QCOMPARE(first.link.availablePorts(), (QStringList{hub->devicePath(), other->devicePath()}));
    QCOMPARE(DeviceLinkTestAccess::port(first.link), DeviceLinkTestAccess::port(last.link));

    first.queryNumber = DeviceCommand::queryMacAddress(first.link);
    QTRY_COMPARE(last.replies, QList<QByteArray>{"AC:67:B2:1F:3C:90\n\r"});
    QVERIFY(!other->isHeldExclusively());

    // Also when the first pane sets up on its own, after the last one.
    first.link.initializeSerialPortForCommunication();
    first.queryNumber = DeviceCommand::queryThrottle(first.link);
    QTRY_COMPARE(last.replies.size(), 2);
    QVERIFY(first.replies.isEmpty());
}

// With only another device listed no port is held; the adapter plugged in later is taken at the
// announcement.
void DeviceLinkTest::adapterArrivingLaterIsTaken() {
    const auto other = startHub(QStringLiteral("rfcomm0"));
    const auto adapter = startHub(QStringLiteral("dev/ttyUSB0"));
    QVERIFY(other && adapter);
    manager->useGivenDevices({other->devicePath()});
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    QVERIFY(!DeviceLinkTestAccess::port(pane.link));
    QVERIFY(!other->isHeldExclusively());

    manager->announceArrival(adapter->devicePath());
    QTRY_VERIFY(DeviceLinkTestAccess::port(pane.link));
    QCOMPARE(DeviceLinkTestAccess::port(pane.link)->path(), adapter->devicePath());
    QVERIFY(adapter->isHeldExclusively());
    QCOMPARE(lineSpeed(*adapter), speed_t(B9600));
    QVERIFY(!other->isHeldExclusively());
}

// A device the user chose is left for the adapter only when the choice is given back to the rule.
void DeviceLinkTest::adapterArrivingLaterLeavesTheUsersChoice() {
    const auto other = startHub(QStringLiteral("rfcomm0"));
    const auto adapter = startHub(QStringLiteral("dev/ttyUSB0"));
    QVERIFY(other && adapter);
    manager->useGivenDevices({other->devicePath()});
    HubDeviceChoice::shared().choose(other->devicePath());
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    const std::shared_ptr<SerialPort> before = DeviceLinkTestAccess::port(pane.link);
    QVERIFY(other->isHeldExclusively());

    manager->announceArrival(adapter->devicePath());
    QTest::qWait(100);
    QCOMPARE(DeviceLinkTestAccess::port(pane.link), before);
    QVERIFY(!adapter->isHeldExclusively());

    HubDeviceChoice::shared().choose(QString());
    pane.link.initializeSerialPortForCommunication();
    QCOMPARE(DeviceLinkTestAccess::port(pane.link)->path(), adapter->devicePath());
    QVERIFY(!before->isOpen());
    QCOMPARE(before->listener(), nullptr);
    QVERIFY(adapter->isHeldExclusively());
}

void DeviceLinkTest::unplugAndPlugInAgainUnderTheSamePath() {
    const auto hub = startListedAdapter();
    QVERIFY(hub);
    Pane other;
    other.link.initializeSerialPortForCommunication();
    Pane listening;
    listening.link.initializeSerialPortForCommunication();
    const SerialPort *portBefore = DeviceLinkTestAccess::port(listening.link).get();

    hub->faults().silent = true;
    listening.queryNumber = DeviceCommand::sendSSID(listening.link, QStringLiteral("My Home Net"));
    QTRY_COMPARE(hub->received(), QByteArray("8My$Home$Net\0", 13));
    hub->unplug();
    QTRY_COMPARE(listening.removals, 1);
    QVERIFY(!DeviceLinkTestAccess::port(listening.link));
    QVERIFY(!DeviceLinkTestAccess::port(other.link)->isOpen());
    QVERIFY(manager->devicePaths().isEmpty());
    QTest::qWait(2300); // past the pending request's time-out
    QCOMPARE(listening.events, QStringList{QStringLiteral("removed")});
    QVERIFY(other.events.isEmpty());

    hub->faults().silent = false;
    QVERIFY(hub->plugIn());
    manager->announceArrival(hub->devicePath());
    QTRY_VERIFY(DeviceLinkTestAccess::port(listening.link));
    QCOMPARE(DeviceLinkTestAccess::port(listening.link).get(), portBefore);
    QCOMPARE(DeviceLinkTestAccess::port(other.link).get(), portBefore);
    QVERIFY(portBefore->isOpen());
    QVERIFY(hub->isHeldExclusively());
    QCOMPARE(lineSpeed(*hub), speed_t(B9600));

    other.queryNumber = DeviceCommand::queryThrottle(other.link);
    QTRY_COMPARE(listening.replies, QList<QByteArray>{"30\n\r"});
    QVERIFY(other.events.isEmpty());
}

// The hub is unplugged and plugged in again while the pane holds an alert: the port is open again by the
// time the alert goes, so the pane keeps it and is not told of a removal that no longer holds.
void DeviceLinkTest::unplugAndPlugInAgainWhileAnAlertIsUp() {
    const auto hub = startListedAdapter();
    QVERIFY(hub);
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    const std::shared_ptr<SerialPort> port = DeviceLinkTestAccess::port(pane.link);

    bool pluggedInAgain = false;
    pane.whenReply = [&](const QByteArray &) {
        if (pluggedInAgain)
            return;
        hub->unplug();
        holdModalAlertUntil([&] { return !port->isOpen(); });
        QVERIFY(manager->devicePaths().isEmpty());
        QVERIFY(hub->plugIn());
        manager->announceArrival(hub->devicePath());
        holdModalAlertUntil([&] { return port->isOpen(); });
        pluggedInAgain = true;
    };
    pane.queryNumber = DeviceCommand::queryThrottle(pane.link);
    QTRY_VERIFY_WITH_TIMEOUT(pluggedInAgain, 30000);
    QCOMPARE(DeviceLinkTestAccess::port(pane.link), port);
    QVERIFY(port->isOpen());
    QCOMPARE(lineSpeed(*hub), speed_t(B9600));

    pane.queryNumber = DeviceCommand::queryThrottle(pane.link);
    QTRY_COMPARE(pane.replies, (QList<QByteArray>{"30\n\r", "30\n\r"}));
    QCOMPARE(pane.removals, 0);
    QVERIFY(!pane.handlerReentered);
}

void DeviceLinkTest::removalAnnouncedByTheSystem() {
    const auto hub = startListedAdapter();
    QVERIFY(hub);
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    const std::shared_ptr<SerialPort> port = DeviceLinkTestAccess::port(pane.link);

    manager->announceRemoval(hub->devicePath());
    QCOMPARE(pane.removals, 1);
    QVERIFY(!DeviceLinkTestAccess::port(pane.link));
    QVERIFY(!port->isOpen());
    QCOMPARE(port->listener(), nullptr);
    QVERIFY(manager->devicePaths().isEmpty());
}

void DeviceLinkTest::exitRunsTheRemovalHandlingOfEveryPort() {
    const auto first = startHub(QStringLiteral("rfcomm0"));
    const auto second = startHub(QStringLiteral("dev/ttyUSB0"));
    QVERIFY(first && second);
    manager->useGivenDevices({first->devicePath(), second->devicePath()});
    HubDeviceChoice::shared().choose(first->devicePath());
    Pane firstPane;
    firstPane.link.initializeSerialPortForCommunication();
    HubDeviceChoice::shared().choose(QString());
    Pane secondPane;
    secondPane.link.initializeSerialPortForCommunication();
    QVERIFY(first->isHeldExclusively() && second->isHeldExclusively());

    manager->removeAllPorts();
    QCOMPARE(firstPane.removals, 1);
    QCOMPARE(secondPane.removals, 1);
    QVERIFY(!first->isHeldExclusively());
    QVERIFY(!second->isHeldExclusively());
    QVERIFY(manager->devicePaths().isEmpty());
}

// While the pane holds them, the port's chunks, replies and time-outs wait in the link; released, they come
// in the order they happened, one at a time, and later ones after them.
void DeviceLinkTest::heldEventsComeInOrderOnceReleased_data() {
    QTest::addColumn<bool>("hubAnswers");
    QTest::newRow("chunks and a reply") << true;
    QTest::newRow("a chunk and a time-out") << false;
}

void DeviceLinkTest::heldEventsComeInOrderOnceReleased() {
    QFETCH(bool, hubAnswers);
    const auto hub = startListedAdapter();
    QVERIFY(hub);
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    const std::shared_ptr<SerialPort> port = DeviceLinkTestAccess::port(pane.link);
    QVERIFY(port && port->isOpen());
    hub->faults().silent = !hubAnswers;

    pane.link.holdEvents();
    QVERIFY(pane.link.holdsEvents());
    pane.link.holdEvents();
    hub->sendUnprompted("HELLO");
    QTRY_COMPARE(pane.link.waitingEventCount() > 0, true);
    pane.queryNumber = DeviceCommand::queryPowerStatus(pane.link);
    QTRY_VERIFY_WITH_TIMEOUT(!port->hasPendingRequest(), 10000);
    QVERIFY(pane.events.isEmpty());
    // A handler that runs a nested event loop gets no second event meanwhile.
    pane.whenData = [](const QByteArray &) { holdModalAlert(50); };

    pane.link.releaseHeldEvents();
    QVERIFY(!pane.link.holdsEvents());
    QCOMPARE(pane.link.waitingEventCount(), 0);
    QVERIFY(!pane.handlerReentered);
    const QString last = hubAnswers ? QStringLiteral("reply:POWER OK\n\r") : QStringLiteral("timeout");
    QCOMPARE(pane.events.constLast(), last);
    QCOMPARE(pane.receivedData(), hubAnswers ? QByteArray("HELLOPOWER OK\n\r") : QByteArray("HELLO"));
    QCOMPARE(pane.replies.size() + pane.timeOuts, 1);

    // Not held any more: the next event comes at once.
    pane.whenData = nullptr;
    const qsizetype before = pane.events.size();
    hub->sendUnprompted("!");
    QTRY_COMPARE(pane.events.size(), before + 1);
    QCOMPARE(pane.events.constLast(), QStringLiteral("data:!"));
}

// A handler that holds the events may put the event it handles back: it comes again, first, once
// released, before what arrived during the hold.
void DeviceLinkTest::handledEventComesAgainAfterTheHoldItBegan() {
    const auto hub = startListedAdapter();
    QVERIFY(hub);
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    QVERIFY(DeviceLinkTestAccess::port(pane.link));

    int handled = 0;
    pane.whenData = [&](const QByteArray &) {
        if (++handled > 1)
            return;
        pane.link.holdCurrentEventToo(); // not holding: nothing is put back
        pane.link.holdEvents();
        pane.link.holdCurrentEventToo();
    };
    hub->sendUnprompted("U");
    QTRY_COMPARE(handled, 1);
    hub->sendUnprompted("next");
    QTRY_COMPARE(pane.link.waitingEventCount() >= 2, true);
    QCOMPARE(pane.events, QStringList{QStringLiteral("data:U")});

    pane.link.releaseHeldEvents();
    QCOMPARE(pane.events.mid(0, 2), (QStringList{QStringLiteral("data:U"), QStringLiteral("data:U")}));
    QTRY_COMPARE(pane.receivedData(), QByteArray("UUnext"));
    QCOMPARE(pane.link.waitingEventCount(), 0);
    QCOMPARE(handled, int(pane.chunks.size()));
}

// The hub going away is told at once, also while the events are held; nothing of the removed device
// comes after it: not a held chunk, reply or time-out.
void DeviceLinkTest::removalIsNotHeld() {
    const auto hub = startListedAdapter();
    QVERIFY(hub);
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    QVERIFY(DeviceLinkTestAccess::port(pane.link));

    pane.link.holdEvents();
    hub->sendUnprompted("OK");
    QTRY_COMPARE(pane.link.waitingEventCount() > 0, true);
    hub->unplug();
    QTRY_COMPARE(pane.removals, 1);
    QCOMPARE(pane.events, QStringList{QStringLiteral("removed")});
    QVERIFY(!DeviceLinkTestAccess::port(pane.link));

    pane.link.releaseHeldEvents();
    QCOMPARE(pane.events, QStringList{QStringLiteral("removed")});
    QCOMPARE(pane.link.waitingEventCount(), 0);
}

// During a hold a chunk, a reply and a time-out wait in the link; then the hub goes away: none of them is
// handed over after the removal, not even once the hold ends.
void DeviceLinkTest::heldEventsGoWithTheRemovedDevice() {
    const auto hub = startListedAdapter();
    QVERIFY(hub);
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    QVERIFY(DeviceLinkTestAccess::port(pane.link));

    pane.link.holdEvents();
    pane.queryNumber = DeviceCommand::queryThrottle(pane.link);
    QTRY_VERIFY(!pane.link.hasRequestsOutstanding());
    const qsizetype answered = pane.link.waitingEventCount();
    QVERIFY(answered >= 2);
    hub->faults().silent = true;
    pane.queryNumber = DeviceCommand::queryPowerStatus(pane.link);
    QTRY_VERIFY_WITH_TIMEOUT(!pane.link.hasRequestsOutstanding(), 5000);
    QCOMPARE(pane.link.waitingEventCount(), answered + 1);
    QVERIFY(pane.events.isEmpty());

    hub->unplug();
    QTRY_COMPARE(pane.removals, 1);
    pane.link.releaseHeldEvents();
    QTest::qWait(50);
    QCOMPARE(pane.events, QStringList{QStringLiteral("removed")});
    QCOMPARE(pane.timeOuts, 0);
}

// The user chooses another device while a request is out, and then a device arrives: the link keeps the
// port until the request has ended (here with its time-out, which reaches the pane), then takes the
// chosen device.
void DeviceLinkTest::deviceChosenDuringARequestWaitsForItsEnd() {
    const auto first = startHub(QStringLiteral("dev/ttyUSB0"));
    const auto second = startHub(QStringLiteral("rfcomm0"));
    const auto third = startHub(QStringLiteral("rfcomm1"));
    QVERIFY(first && second && third);
    manager->useGivenDevices({first->devicePath(), second->devicePath()});
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    const std::shared_ptr<SerialPort> firstPort = DeviceLinkTestAccess::port(pane.link);
    QVERIFY(firstPort && firstPort->isOpen());

    first->faults().silent = true;
    pane.queryNumber = DeviceCommand::queryPowerStatus(pane.link);
    QTRY_COMPARE(first->received(), QByteArray("0"));
    HubDeviceChoice::shared().choose(second->devicePath());
    manager->announceArrival(third->devicePath());
    QCOMPARE(DeviceLinkTestAccess::port(pane.link), firstPort);
    QVERIFY(firstPort->isOpen());

    QTRY_COMPARE_WITH_TIMEOUT(pane.timeOuts, 1, 5000);
    QTRY_VERIFY(DeviceLinkTestAccess::port(pane.link) &&
                DeviceLinkTestAccess::port(pane.link)->path() == second->devicePath());
    QVERIFY(DeviceLinkTestAccess::port(pane.link)->isOpen());
    QVERIFY(!firstPort->isOpen());
    pane.queryNumber = DeviceCommand::queryThrottle(pane.link);
    QTRY_COMPARE(pane.replies, QList<QByteArray>{"30\n\r"});
    QCOMPARE(pane.events.constFirst(), QStringLiteral("timeout"));
    HubDeviceChoice::shared().choose(QString());
}

QTEST_GUILESS_MAIN(DeviceLinkTest)
#include "tst_device_link.moc"
