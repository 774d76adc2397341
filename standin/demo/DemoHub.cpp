#include "DemoHub.h"

#include "SerialPortManager.h"

#include <cstdio>

bool DemoHub::start(const QString &devicePath) {
    SerialPortManager &devices = SerialPortManager::shared();
    if (!devicePath.isEmpty()) {
        path = devicePath;
        devices.useGivenDevices({path});
        return true;
    }
    if (!deviceFolder.isValid() || !simulatedHub.start() ||
        !simulatedHub.placeLinkAt(deviceFolder.filePath(QStringLiteral("dev/ttyUSB0"))))
        return false;
    path = simulatedHub.devicePath();
    devices.useGivenDevices({path});
    QObject::connect(&simulatedHub, &SimulatedHub::pluggedIn, &simulatedHub,
                     [this] { SerialPortManager::shared().announceArrival(path); });
    QObject::connect(&simulatedHub, &SimulatedHub::unplugged, &simulatedHub,
                     [this] { SerialPortManager::shared().announceRemoval(path); });
    // Queued: the signal comes before the hub has taken the bytes in.
    QObject::connect(
        &simulatedHub, &SimulatedHub::bytesReceived, &simulatedHub, [this] { reportUpload(); },
        Qt::QueuedConnection);
    return true;
}

QString DemoHub::devicePath() const {
    return path;
}

void DemoHub::reportUpload() {
    const bool inBootloader = simulatedHub.inBootloader();
    if (wasInBootloader && !inBootloader && !simulatedHub.firmwareLines().isEmpty()) {
        std::printf("The simulated hub's bootloader recorded %lld lines, %lld bytes.\n",
                    static_cast<long long>(simulatedHub.firmwareLines().size()),
                    static_cast<long long>(simulatedHub.firmwareUpload().size()));
        std::fflush(stdout);
    }
    wasInBootloader = inBootloader;
}
