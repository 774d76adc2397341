#pragma once

#include "DemoDeviceWatch.h"
#include "DemoMenu.h"
#include "SimulatedHub.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// The hub the demo talks to: the simulated hub, reached through a link whose path the application
// recognises as the hub's USB-serial adapter, or the serial devices named on the command line (whose nodes
// are watched: one removed and made again is a removal and an arrival in the device list). The simulated
// hub comes with the demo's menu, which unplugs it and plugs it in again. When the
// simulated hub's bootloader has taken a firmware upload, the demo prints how many lines it recorded.
class DemoHub {
public:
    // Starts the simulated hub when devicePaths is empty, and the device list holds just its device;
    // else the list holds the given devices, in their order. False when the simulated hub could not be
    // made.
    bool start(const QStringList &devicePaths = {});
    // The simulated hub's path, or the given ones.
    QStringList devicePaths() const;
    // The simulated hub, for tests that check what it was sent; not started when a device was named.
    SimulatedHub &simulated() { return simulatedHub; }
    // The demo's sample firmware file (a small program image in Intel HEX, "grillora.hex" beside the
    // launcher), for the simulated hub's bootloader; null when it is not there.
    static QString sampleFirmwarePath();

private:
    void reportUpload();

    QTemporaryDir deviceFolder;
    SimulatedHub simulatedHub;
    QString path;
    QStringList givenPaths;
    std::unique_ptr<DemoDeviceWatch> givenPathsWatch;
    std::unique_ptr<DemoMenu> menu;
    bool wasInBootloader = false;
};
