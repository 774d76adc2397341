// The Wi-Fi scan over D-Bus against the stand-in NetworkManager on a private bus: the names of the first
// wireless device's access points, and each way of getting no result.

#include "PrivateNetworkBus.h"
#include "WifiScan.h"

#include <QDBusConnection>
#include <QTest>
#include <memory>
#include <optional>

namespace {
const QString connectionName = QStringLiteral("scan-under-test");
} // namespace

class WifiScanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void namesOfTheAccessPoints_data();
    void namesOfTheAccessPoints();
    void noResult_data();
    void noResult();
    void paneScanUsesTheChosenConnection();

private:
    std::unique_ptr<PrivateNetworkBus> bus;
};

void WifiScanTest::init() {
    bus = std::make_unique<PrivateNetworkBus>();
    QVERIFY(bus->startBus());
    QVERIFY(bus->connect(connectionName).isConnected());
}

void WifiScanTest::cleanup() {
    WifiScan::useBusConnection(QString());
    QDBusConnection::disconnectFromBus(connectionName);
    bus.reset();
}

void WifiScanTest::namesOfTheAccessPoints_data() {
    QTest::addColumn<QList<QByteArray>>("ssids");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("in the order listed")
        << QList<QByteArray>{"Kitchen", "Garden", "Attic"}
        << QStringList{QStringLiteral("Kitchen"), QStringLiteral("Garden"), QStringLiteral("Attic")};
    QTest::newRow("a name found twice is kept twice")
        << QList<QByteArray>{"Kitchen", "Garden", "Kitchen"}
        << QStringList{QStringLiteral("Kitchen"), QStringLiteral("Garden"), QStringLiteral("Kitchen")};
    QTest::newRow("nameless and not UTF-8 left out")
        << QList<QByteArray>{"", "Kitchen", "\xff\xfe", "Caf\xc3\xa9 \xe2\x98\x95", "Cut \xe2\x98"}
        << QStringList{QStringLiteral("Kitchen"), QStringLiteral(u"Café ☕")};
    QTest::newRow("spaces and dollar signs as they are")
        << QList<QByteArray>{" My Home Net ", "Pay$Wall"}
        << QStringList{QStringLiteral(" My Home Net "), QStringLiteral("Pay$Wall")};
    QTest::newRow("found nothing") << QList<QByteArray>{} << QStringList{};
    QTest::newRow("only a nameless one") << QList<QByteArray>{""} << QStringList{};
}

void WifiScanTest::namesOfTheAccessPoints() {
    QFETCH(QList<QByteArray>, ssids);
    QFETCH(QStringList, names);
    QVERIFY(bus->startNetworkManager(ssids));
    const std::optional<QStringList> scan = WifiScan::networkNamesOn(QDBusConnection(connectionName));
    QVERIFY(scan);
    QCOMPARE(*scan, names);
}

void WifiScanTest::noResult_data() {
    QTest::addColumn<bool>("networkManagerRuns");
    QTest::addColumn<bool>("withWirelessDevice");
    QTest::addColumn<QString>("connection");
    QTest::newRow("no NetworkManager on the bus") << false << true << connectionName;
    QTest::newRow("no wireless device") << true << false << connectionName;
    QTest::newRow("bus not connected") << true << true << QStringLiteral("never-connected");
}

void WifiScanTest::noResult() {
    QFETCH(bool, networkManagerRuns);
    QFETCH(bool, withWirelessDevice);
    QFETCH(QString, connection);
    if (networkManagerRuns)
        QVERIFY(bus->startNetworkManager({"Kitchen"}, withWirelessDevice));
    QCOMPARE(WifiScan::networkNamesOn(QDBusConnection(connection)), std::optional<QStringList>());
}

void WifiScanTest::paneScanUsesTheChosenConnection() {
    QVERIFY(bus->startNetworkManager({"Kitchen"}));
    WifiScan::useBusConnection(connectionName);
    QCOMPARE(WifiScan::networkNames(), std::optional<QStringList>(QStringList{QStringLiteral("Kitchen")}));
    bus->stopNetworkManager();
    QCOMPARE(WifiScan::networkNames(), std::optional<QStringList>());
}

QTEST_GUILESS_MAIN(WifiScanTest)
#include "tst_wifi_scan.moc"
