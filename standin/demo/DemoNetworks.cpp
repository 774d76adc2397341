#include "DemoNetworks.h"

#include "WifiScan.h"

#include <QDBusConnection>

namespace {
// RsnFlags and WpaFlags as NetworkManager reports them: a pre-shared key with CCMP, or with TKIP.
constexpr quint32 wpa2Personal = 0x100 | 0x08 | 0x80;
constexpr quint32 wpa1Personal = 0x100 | 0x04 | 0x40;
// Alone, with both other flag words zero, it makes "Old Router" a WEP network.
constexpr quint32 privacy = 0x1;
} // namespace

const QList<StandinAccessPoint> &DemoNetworks::networks() {
    static const QList<StandinAccessPoint> accessPoints = {
        {"Home Network", 64, privacy, 0, wpa2Personal, 1},
        {"Backyard BBQ", 81, privacy, wpa1Personal, wpa2Personal, 1},
        {"", 40, privacy, 0, wpa2Personal, 1},
        {"Caf\xc3\xa9 Corner", 52, 0, 0, 0, 1},
        {"Old Router", 20, privacy, 0, 0, 1},
        {"Neighbours 5G", 35, privacy, 0, wpa2Personal, 2},
        {"Home Network", 88, privacy, 0, wpa2Personal, 2},
    };
    return accessPoints;
}

DemoNetworks::~DemoNetworks() {
    if (!started)
        return;
    // The scan leaves the named connection before that is closed.
    WifiScan::useBusConnection(QString());
    QDBusConnection::disconnectFromBus(connectionName);
}

bool DemoNetworks::start() {
    // Each step needs the one before; the scan is redirected only after all three succeed.
    if (!bus.startBus() || !bus.startNetworkManager(networks(), wirelessDevices) ||
        !bus.connect(connectionName).isConnected())
        return false;
    WifiScan::useBusConnection(connectionName);
    started = true;
    return true;
}
