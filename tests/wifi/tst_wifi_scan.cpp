// The Wi-Fi scan over D-Bus on a private bus: against the stand-in NetworkManager, the access points of
// every wireless device with their names, strengths and flags, and each way of finding out nothing (no
// NetworkManager, no wireless device, no bus, a NetworkManager that never answers); and against
// python3-dbusmock's NetworkManager template, written by others, two wireless devices with strengths and
// security flags, and the mock gone.

#include "PrivateNetworkBus.h"
#include "StandinNetworkManager.h"
#include "WifiScan.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(ScanOutcome)

namespace {
// The connection is shared by name alone: init() opens it, scanBus() and useBusConnection() find
// it by this name, and cleanup() disconnects it.
const QString connectionName = QStringLiteral("scan-under-test");
const QString networkManagerName = QStringLiteral("org.freedesktop.NetworkManager");
// The upper bound of each wait, not a delay. It has to stay well above the scan's own deadline, or
// a scan that gives up properly would be taken for one that never reports.
constexpr int patienceMs = 10000;
// RsnFlags and WpaFlags: a pre-shared key with CCMP, or with TKIP.
constexpr quint32 rsnPSK = 0x188;
// Both masks carry 0x100, the pre-shared key; the rest is the cipher, 0x44 for TKIP here and 0x88
// for CCMP above.
constexpr quint32 wpaPSK = 0x144;
constexpr quint32 privacy = 0x1;

// The defaults describe an open network, so a row names flags only where they matter. The order is
// that of AccessPoint's members, which the braces fill by position.
AccessPoint point(const QString &name, int strength, quint32 flags = 0, quint32 wpa = 0, quint32 rsn = 0) {
    return {name, strength, flags, wpa, rsn};
}

// The one report of a scan started on that connection.
ScanResult scanOn(const QDBusConnection &bus, std::chrono::milliseconds deadline = WifiScan::timeout) {
    // A fresh scan and spy for each call, so an earlier report cannot be counted. Failures come
    // back as a Failed result holding one impossible access point of strength -1, because QVERIFY
    // cannot return from a function with a result; the caller's comparison then prints the reason.
    WifiScan scan;
    QSignalSpy reports(&scan, &WifiScan::finished);
    scan.startOn(bus, deadline);
    if (!scan.isRunning() || !reports.isEmpty() || !reports.wait(patienceMs))
        return {ScanOutcome::Failed, {point(QStringLiteral("(no report, or a report within start)"), -1)}};
    // Nothing more comes.
    QCoreApplication::processEvents();
    // The turn of the event loop above delivers a second report that was already queued. A scan
    // that has reported must also say that it is no longer running.
    if (reports.size() != 1 || scan.isRunning())
        return {ScanOutcome::Failed, {point(QStringLiteral("(more than one report)"), -1)}};
    return reports.constFirst().constFirst().value<ScanResult>();
}

// A NetworkManager that takes every call and never answers one.
class SilentNetworkManager : public QDBusVirtualObject {
public:
    // Returning true tells Qt that the message was dealt with, so Qt sends no error reply of its
    // own and the caller is left waiting. With false the scan would get an error at once, and the
    // deadline would go untested.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override {
        calls.append(message.member());
        return true;
    }
    QString introspect(const QString &) const override { return QString(); }

    // Member names in order of arrival, by which a test knows that the scan's question has reached
    // the server.
    QStringList calls;
};

// python3-dbusmock's NetworkManager template on the private bus, driven through its Mock interface.
class DbusmockNetworkManager {
public:
    // Only launches the process and returns; waitUntilServing() has to succeed before any call().
    // The control connection is apart from the one under test, so cleanup() dropping that one does
    // not affect it.
    explicit DbusmockNetworkManager(const PrivateNetworkBus &bus)
        : control(bus.connect(QStringLiteral("dbusmock-control"))) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The template serves on the system bus. This variable makes the private bus pass for it,
        // in the child process alone, and it must be set before start(), which hands the
        // environment over.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.busAddress());
        mock.setProcessEnvironment(environment);
        // It logs every call it takes on its output; its errors stay visible.
        mock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Left alone, QProcess would collect this output in a buffer that nothing here reads.
        mock.setStandardOutputFile(QProcess::nullDevice());
        // Debian's interpreter, which python3-dbusmock is installed for.
        mock.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                    QStringLiteral("networkmanager")});
    }
    // The process ends while the connection is still open. A test may have called stop() already;
    // on a finished process the second call does nothing.
    ~DbusmockNetworkManager() {
        stop();
        QDBusConnection::disconnectFromBus(QStringLiteral("dbusmock-control"));
    }

    bool waitUntilServing() {
        // The watcher is set up before the bus is asked, so a registration that falls between the
        // question and the wait is still noticed.
        QDBusServiceWatcher watcher(networkManagerName, control, QDBusServiceWatcher::WatchForRegistration);
        QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
        if (!mock.waitForStarted(patienceMs))
            return false;
        return control.interface()->isServiceRegistered(networkManagerName) || registered.wait(patienceMs);
    }
    void stop() {
        // A request to end, followed by a wait, so that the process has normally gone before a
        // caller looks at the bus again.
        mock.terminate();
        mock.waitForFinished(patienceMs);
    }

    // The path of the new device or access point; empty when the mock refused.
    QString call(const QString &method, const QVariantList &arguments) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(networkManagerName, QStringLiteral("/org/freedesktop"),
                                           QStringLiteral("org.freedesktop.DBus.Mock"), method);
        message.setArguments(arguments);
        // Blocks for at most patienceMs. A time-out also arrives as an error message, so it ends
        // in the same empty string as a refusal.
        const QDBusMessage reply = control.call(message, QDBus::Block, patienceMs);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return QString();
        // Some methods, such as SetProperty, answer without a value; the placeholder keeps that
        // success apart from the empty string of a failure.
        return reply.arguments().isEmpty() ? QStringLiteral("(done)")
                                           : reply.arguments().constFirst().toString();
    }
    QString addWiFiDevice(const QString &name) {
        // D-Bus matches argument types strictly: uint travels as an unsigned 32-bit value, where a
        // plain 100 would go out as a signed one.
        return call(QStringLiteral("AddWiFiDevice"), {name, name, uint(100)});
    }
    // The template announces a secured access point's flags as both its WpaFlags and its RsnFlags.
    QString addAccessPoint(const QString &device, const QString &name, const QString &ssid, uchar strength,
                           uint security) {
        // QVariant::fromValue keeps the strength a single byte; handed over directly, a uchar
        // would be widened to int and sent as another D-Bus type.
        return call(QStringLiteral("AddAccessPoint"),
                    {device, name, ssid, QStringLiteral("00:11:22:33:44:55"), uint(2), uint(2412),
                     uint(54000), QVariant::fromValue(strength), security});
    }
    // True once the mock has answered. The value is wrapped in a QDBusVariant because SetProperty
    // takes a variant, not a bare number.
    bool setFlags(const QString &accessPoint, const QString &property, uint value) {
        return !call(QStringLiteral("SetProperty"),
                     {accessPoint, QStringLiteral("org.freedesktop.NetworkManager.AccessPoint"), property,
                      QVariant::fromValue(QDBusVariant(value))})
                    .isEmpty();
    }

private:
    // Declared before the process, so it is connected by the time the constructor starts the mock.
    QDBusConnection control;
    QProcess mock;
};
} // namespace

class WifiScanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void accessPointsOfEveryWirelessDevice_data();
    void accessPointsOfEveryWirelessDevice();
    void nothingFound_data();
    void nothingFound();
    void silentNetworkManagerFailsAtTheDeadline();
    void aNewStartDropsTheReadingUnderWay();
    void paneScanUsesTheChosenConnection();
    void independentNetworkManagerMock();

private:
    QDBusConnection scanBus() const { return QDBusConnection(connectionName); }

    std::unique_ptr<PrivateNetworkBus> bus;
};

// Qt Test runs this before each data row too, so each row has a bus with no NetworkManager on it.
void WifiScanTest::init() {
    bus = std::make_unique<PrivateNetworkBus>();
    QVERIFY(bus->startBus());
    QVERIFY(bus->connect(connectionName).isConnected());
}

void WifiScanTest::cleanup() {
    // The choice of connection belongs to the class, not to one scan, and would outlast the test
    // that made it. cleanup() also runs after a failed test.
    WifiScan::useBusConnection(QString());
    QDBusConnection::disconnectFromBus(connectionName);
    bus.reset();
}

void WifiScanTest::accessPointsOfEveryWirelessDevice_data() {
    QTest::addColumn<QList<StandinAccessPoint>>("standin");
    QTest::addColumn<int>("wirelessDevices");
    QTest::addColumn<QList<AccessPoint>>("found");
    const QString kitchen = QStringLiteral("Kitchen"), garden = QStringLiteral("Garden");

    QTest::newRow("in the order listed, strengths and flags as announced")
        << QList<StandinAccessPoint>{{"Kitchen", 80, privacy, 0, rsnPSK, 1},
                                     {"Garden", 35, 0, 0, 0, 1},
                                     {"Attic", 100, privacy, wpaPSK, rsnPSK, 1},
                                     {"Shed", 0, privacy, 0, 0, 1}}
        << 1
        << QList<AccessPoint>{point(kitchen, 80, privacy, 0, rsnPSK), point(garden, 35),
                              point(QStringLiteral("Attic"), 100, privacy, wpaPSK, rsnPSK),
                              point(QStringLiteral("Shed"), 0, privacy)};
    // The entries belong to devices 2, 1, 1, 2. Device 1 gives Garden 60 and Kitchen 90, then
    // device 2 gives Kitchen 40 and Attic 20: the order is by device and then as listed, not by
    // strength.
    QTest::newRow("two wireless devices: the first's, then the second's")
        << QList<StandinAccessPoint>{{"Kitchen", 40, 0, 0, 0, 2},
                                     {"Garden", 60, 0, 0, 0, 1},
                                     {"Kitchen", 90, 0, 0, 0, 1},
                                     {"Attic", 20, 0, 0, 0, 2}}
        << 2
        << QList<AccessPoint>{point(garden, 60), point(kitchen, 90), point(kitchen, 40),
                              point(QStringLiteral("Attic"), 20)};
    QTest::newRow("a second wireless device that sees nothing")
        << QList<StandinAccessPoint>{{"Kitchen", 70, 0, 0, 0, 1}} << 2
        << QList<AccessPoint>{point(kitchen, 70)};
    QTest::newRow("only the second device sees anything")
        << QList<StandinAccessPoint>{{"Garden", 70, 0, 0, 0, 2}} << 2
        << QList<AccessPoint>{point(garden, 70)};
    QTest::newRow("a name found twice is kept twice")
        << QList<StandinAccessPoint>{{"Kitchen"}, {"Garden"}, {"Kitchen"}} << 1
        << QList<AccessPoint>{point(kitchen, 50), point(garden, 50), point(kitchen, 50)};
    // 0xff cannot occur in UTF-8, and "Cut" ends with two of the three bytes of ☕, which the row
    // above it has whole. The good names around them must survive.
    QTest::newRow("nameless and not UTF-8 left out")
        << QList<StandinAccessPoint>{{""},
                                     {"Kitchen"},
                                     {"\xff\xfe"},
                                     {"Caf\xc3\xa9 \xe2\x98\x95"},
                                     {"Cut \xe2\x98"}}
        << 1 << QList<AccessPoint>{point(kitchen, 50), point(QStringLiteral(u"Café ☕"), 50)};
    QTest::newRow("spaces and dollar signs as they are")
        << QList<StandinAccessPoint>{{" My Home Net "}, {"Pay$Wall"}} << 1
        << QList<AccessPoint>{point(QStringLiteral(" My Home Net "), 50),
                              point(QStringLiteral("Pay$Wall"), 50)};
    // An empty list is still Found: the scan worked and saw nothing, unlike the outcomes in
    // nothingFound_data().
    QTest::newRow("found nothing") << QList<StandinAccessPoint>{} << 1 << QList<AccessPoint>{};
    QTest::newRow("only a nameless one") << QList<StandinAccessPoint>{{""}} << 1 << QList<AccessPoint>{};
}

void WifiScanTest::accessPointsOfEveryWirelessDevice() {
    QFETCH(QList<StandinAccessPoint>, standin);
    QFETCH(int, wirelessDevices);
    QFETCH(QList<AccessPoint>, found);
    QVERIFY(bus->startNetworkManager(standin, wirelessDevices));
    const ScanResult scan = scanOn(scanBus());
    // The list is compared before the outcome, so that a failure prints the explanation scanOn()
    // puts into it.
    QCOMPARE(scan.accessPoints, found);
    QCOMPARE(scan.outcome, ScanOutcome::Found);
}

void WifiScanTest::nothingFound_data() {
    QTest::addColumn<bool>("networkManagerRuns");
    QTest::addColumn<bool>("withWirelessDevice");
    QTest::addColumn<QString>("connection");
    QTest::addColumn<ScanOutcome>("outcome");
    QTest::newRow("no NetworkManager on the bus")
        << false << true << connectionName << ScanOutcome::NotRunning;
    QTest::newRow("no wireless device") << true << false << connectionName << ScanOutcome::NoWirelessDevice;
    // NetworkManager and a wireless device are there in this row, so the outcome can come only
    // from the connection name, which nobody opened.
    QTest::newRow("bus not connected")
        << true << true << QStringLiteral("never-connected") << ScanOutcome::NotRunning;
}

void WifiScanTest::nothingFound() {
    QFETCH(bool, networkManagerRuns);
    QFETCH(bool, withWirelessDevice);
    QFETCH(QString, connection);
    QFETCH(ScanOutcome, outcome);
    // The flag doubles as the number of wireless devices, 0 or 1. Without a device, Kitchen has
    // nothing to be seen by.
    if (networkManagerRuns)
        QVERIFY(bus->startNetworkManager({"Kitchen"}, withWirelessDevice));
    const ScanResult scan = scanOn(QDBusConnection(connection));
    QCOMPARE(scan.outcome, outcome);
    QCOMPARE(scan.accessPoints, QList<AccessPoint>());
}

// The scan waits for the answer that never comes, and gives up at its deadline (the 2 s of the pane).
void WifiScanTest::silentNetworkManagerFailsAtTheDeadline() {
    QDBusConnection server = bus->connect(QStringLiteral("silent-networkmanager"));
    SilentNetworkManager silent;
    // The object is in place before the name is taken, so whoever finds the name finds something
    // behind it. SubPath sends calls on paths below the root to it as well.
    QVERIFY(server.registerVirtualObject(StandinNetworkManager::rootPath, &silent, QDBusConnection::SubPath));
    QVERIFY(server.registerService(networkManagerName));
    WifiScan scan;
    QSignalSpy reports(&scan, &WifiScan::finished);
    scan.startOn(scanBus());
    // Waits until the question has arrived, so the silence that follows is the server's and not a
    // call still on its way.
    QTRY_COMPARE_WITH_TIMEOUT(silent.calls, QStringList{QStringLiteral("GetDevices")}, patienceMs);
    QCoreApplication::processEvents();
    QVERIFY(scan.isRunning());
    QVERIFY(reports.isEmpty());

    // No deadline was passed to startOn(), so its default ends the scan, well within the ten
    // seconds allowed here.
    QVERIFY(reports.wait(patienceMs));
    const auto result = reports.constFirst().constFirst().value<ScanResult>();
    QCOMPARE(result.outcome, ScanOutcome::Failed);
    QCOMPARE(result.accessPoints, QList<AccessPoint>());
    // cleanup() knows only the connection under test, so this one is taken down here.
    server.unregisterService(networkManagerName);
    QDBusConnection::disconnectFromBus(QStringLiteral("silent-networkmanager"));
}

void WifiScanTest::aNewStartDropsTheReadingUnderWay() {
    QVERIFY(bus->startNetworkManager({"Kitchen"}));
    WifiScan scan;
    QSignalSpy reports(&scan, &WifiScan::finished);
    // On its own this start would report NotRunning, but not before the event loop runs. The
    // second start comes first, so exactly one report is due, and it must be the second's.
    scan.startOn(QDBusConnection(QStringLiteral("never-connected")));
    scan.startOn(scanBus());
    QVERIFY(reports.wait(patienceMs));
    QCoreApplication::processEvents();
    QCOMPARE(reports.size(), 1);
    const auto result = reports.constFirst().constFirst().value<ScanResult>();
    QCOMPARE(result.outcome, ScanOutcome::Found);
    QCOMPARE(result.accessPoints, QList<AccessPoint>{point(QStringLiteral("Kitchen"), 50)});
}

void WifiScanTest::paneScanUsesTheChosenConnection() {
    QVERIFY(bus->startNetworkManager({"Kitchen"}));
    WifiScan::useBusConnection(connectionName);
    WifiScan scan;
    QSignalSpy reports(&scan, &WifiScan::finished);
    scan.start();
    QVERIFY(reports.wait(patienceMs));
    // The spy gathers the reports of both starts, so the latest is read each time.
    QCOMPARE(reports.constLast().constFirst().value<ScanResult>().accessPoints,
             QList<AccessPoint>{point(QStringLiteral("Kitchen"), 50)});
    // The same WifiScan is started again, which shows that it can be reused and looks at the bus
    // afresh.
    bus->stopNetworkManager();
    scan.start();
    QVERIFY(reports.wait(patienceMs));
    QCOMPARE(reports.constLast().constFirst().value<ScanResult>().outcome, ScanOutcome::NotRunning);
}

// A NetworkManager written by others: its access points are read through the same interface, with both
// wireless devices, their strengths and the flags as it announces them; once it is gone, it is not
// running.
void WifiScanTest::independentNetworkManagerMock() {
    DbusmockNetworkManager mock(*bus);
    QVERIFY2(mock.waitUntilServing(), "python3-dbusmock did not start (scripts/install-deps.sh installs it)");
    const QString first = mock.addWiFiDevice(QStringLiteral("wlan0"));
    const QString second = mock.addWiFiDevice(QStringLiteral("wlan1"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY(!mock.addAccessPoint(first, QStringLiteral("ap1"), QStringLiteral("Kitchen"), 44, 0).isEmpty());
    const QString wpa2 =
        mock.addAccessPoint(first, QStringLiteral("ap2"), QStringLiteral("Garden"), 71, rsnPSK);
    QVERIFY(!wpa2.isEmpty());
    // The template set both flag words to rsnPSK. Clearing WpaFlags turns ap2 into plain WPA2,
    // while ap4 keeps both and counts as mixed.
    QVERIFY(mock.setFlags(wpa2, QStringLiteral("WpaFlags"), 0));
    QVERIFY(!mock.addAccessPoint(second, QStringLiteral("ap3"), QStringLiteral("Kitchen"), 93, 0).isEmpty());
    QVERIFY(
        !mock.addAccessPoint(second, QStringLiteral("ap4"), QStringLiteral("Attic"), 12, rsnPSK).isEmpty());

    const ScanResult scan = scanOn(scanBus());
    QCOMPARE(scan.outcome, ScanOutcome::Found);
    // No call above passed the privacy flag; the mock announces it for the two secured access
    // points.
    QCOMPARE(scan.accessPoints,
             (QList<AccessPoint>{point(QStringLiteral("Kitchen"), 44),
                                 point(QStringLiteral("Garden"), 71, privacy, 0, rsnPSK),
                                 point(QStringLiteral("Kitchen"), 93),
                                 point(QStringLiteral("Attic"), 12, privacy, rsnPSK, rsnPSK)}));
    // The scan's four access points become three entries, strongest first: Kitchen's 44 and 93
    // merge into 93, ahead of Garden's 71 and Attic's 12.
    QCOMPARE(NetworkList::entriesOf(scan.accessPoints),
             (QList<NetworkEntry>{
                 {QStringLiteral("Kitchen"), 93, {QStringLiteral("Open"), QStringLiteral("Open")}},
                 {QStringLiteral("Garden"), 71, {QStringLiteral("WPA2"), QStringLiteral("WPA2")}},
                 {QStringLiteral("Attic"), 12, {QStringLiteral("WPA mixed"), QStringLiteral("WPA mixed")}}}));

    mock.stop();
    QCOMPARE(scanOn(scanBus()).outcome, ScanOutcome::NotRunning);
}

// The scan needs an event loop but no display, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(WifiScanTest)
#include "tst_wifi_scan.moc"
