#pragma once

#include "SimulatedHub.h"

#include <QString>
#include <QTemporaryDir>

// The hub's serial device as the panes find it: a simulated hub on a pseudo-terminal, its device linked
// under a name in a folder of the fixture's own, and that link the one serial device the application
// lists. When the fixture goes, what the event loop still holds for a pane is let go first, then the
// application's device list is emptied, then the hub goes.
class HubDevice {
public:
    // The link's name that the application takes for the hub's USB-serial adapter.
    static inline const QString adapterLink = QStringLiteral("dev/ttyUSB0");

    ~HubDevice();

    // Starts the hub with its device linked at linkName in the folder; the device list is left as it is.
    bool start(const QString &linkName = adapterLink);
    // Starts the hub as start() does and makes its link the one serial device the application lists.
    bool attach(const QString &linkName = adapterLink);
    // From now on the application hears of the hub being unplugged and plugged in again, as it hears of a
    // USB device from the system.
    void announcePlugging();

    // Before the hub, so that the hub and its link go first.
    QTemporaryDir folder;
    SimulatedHub hub;
};
