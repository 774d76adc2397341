#include "DemoHub.h"

#include "SerialPortManager.h"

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
    return true;
}

QString DemoHub::devicePath() const {
    return path;
}
