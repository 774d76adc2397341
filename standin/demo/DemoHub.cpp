/*
 * Prepares the device list for the demo in one of two ways. With given paths it lists them and
 * leaves arrivals and removals to a folder watch; otherwise it links a simulated hub into a
 * temporary folder and passes that hub's plug signals on to the shared device list. The bytes the
 * simulated hub receives also drive the upload report.
 */
#include "DemoHub.h"

#include "SerialPortManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

bool DemoHub::start(const QStringList &devicePaths) {
    SerialPortManager &devices = SerialPortManager::shared();
    if (!devicePaths.isEmpty()) {
        givenPaths = devicePaths;
        devices.useGivenDevices(givenPaths);
        givenPathsWatch = std::make_unique<DemoDeviceWatch>(givenPaths);
        return true;
    }
    // The checks run left to right and stop at the first failure, so the link is placed only in a
    // usable folder and for a hub that has started.
    if (!deviceFolder.isValid() || !simulatedHub.start() ||
        !simulatedHub.placeLinkAt(deviceFolder.filePath(QStringLiteral("dev/ttyUSB0"))))
        return false;
    path = simulatedHub.devicePath();
    devices.useGivenDevices({path});
    menu = std::make_unique<DemoMenu>(simulatedHub);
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

QString DemoHub::sampleFirmwarePath() {
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("grillora.hex"));
    return QFileInfo(path).isFile() ? path : QString();
}

QStringList DemoHub::devicePaths() const {
    return givenPaths.isEmpty() ? QStringList{path} : givenPaths;
}

void DemoHub::reportUpload() {
    const bool inBootloader = simulatedHub.inBootloader();
    // Prints only on the change from inside the bootloader to outside it, so an upload arriving in
    // many pieces is reported once, and leaving without recorded lines prints nothing.
    if (wasInBootloader && !inBootloader && !simulatedHub.firmwareLines().isEmpty()) {
        std::printf("The simulated hub's bootloader recorded %lld lines, %lld bytes.\n",
                    static_cast<long long>(simulatedHub.firmwareLines().size()),
                    static_cast<long long>(simulatedHub.firmwareUpload().size()));
        std::fflush(stdout);
    }
    wasInBootloader = inBootloader;
}
