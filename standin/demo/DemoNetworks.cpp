#include "DemoNetworks.h"

#include "WifiScan.h"

#include <QDBusConnection>

const QList<QByteArray> &DemoNetworks::networks() {
    static const QList<QByteArray> ssids = {"Home Network",  "Backyard BBQ", "",
                                            "Neighbours 5G", "Home Network", "Caf\xc3\xa9 Corner"};
    return ssids;
}

DemoNetworks::~DemoNetworks() {
    if (!started)
        return;
    WifiScan::useBusConnection(QString());
    QDBusConnection::disconnectFromBus(connectionName);
}

bool DemoNetworks::start() {
    if (!bus.startBus() || !bus.startNetworkManager(networks()) || !bus.connect(connectionName).isConnected())
        return false;
    WifiScan::useBusConnection(connectionName);
    started = true;
    return true;
}
