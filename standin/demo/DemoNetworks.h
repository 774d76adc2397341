#pragma once

#include "PrivateNetworkBus.h"
#include "StandinNetworkManager.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The nearby networks the demo's Wifi Setup pane lists: the stand-in NetworkManager with a few networks
// of its own on two wireless devices (one network seen through an access point on each, one hidden,
// open, WEP, WPA2 and mixed ones), on a private bus of the demo's, and the application's scan pointed
// at it.
class DemoNetworks {
public:
    static inline const QString connectionName = QStringLiteral("grillora-demo-networks");
    static constexpr int wirelessDevices = 2;
    // The access points, in the order the scan lists them.
    static const QList<StandinAccessPoint> &networks();

    ~DemoNetworks();

    // False when the bus or the stand-in could not start; the scan then stays on the system bus.
    bool start();

private:
    PrivateNetworkBus bus;
    bool started = false;
};
