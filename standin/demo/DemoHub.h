#pragma once

#include "SimulatedHub.h"

#include <QString>
#include <QTemporaryDir>

// The hub the demo talks to: the simulated hub, reached through a link whose path the application
// recognises as the hub's USB-serial adapter, or a serial device named on the command line. When the
// simulated hub's bootloader has taken a firmware upload, the demo prints how many lines it recorded.
class DemoHub {
public:
    // Starts the simulated hub when devicePath is empty; in both cases the device list holds just that
    // one device. False when the simulated hub could not be made.
    bool start(const QString &devicePath);
    // The path the application opens.
    QString devicePath() const;
    // The simulated hub, for tests that check what it was sent; not started when a device was named.
    SimulatedHub &simulated() { return simulatedHub; }

private:
    void reportUpload();

    QTemporaryDir deviceFolder;
    SimulatedHub simulatedHub;
    QString path;
    bool wasInBootloader = false;
};
