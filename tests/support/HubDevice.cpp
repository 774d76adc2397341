/*
 * Ties a simulated hub to the application's shared port manager, which is told of the hub's link
 * and, on request, of its comings and goings.
 */
#include "HubDevice.h"

#include "SerialPortManager.h"

#include <QCoreApplication>

HubDevice::~HubDevice() {
    QCoreApplication::sendPostedEvents();
    SerialPortManager::shared().useGivenDevices({});
}

bool HubDevice::start(const QString &linkName) {
    // The order matters: the link is placed only once the folder exists and the hub has started.
    return folder.isValid() && hub.start() && hub.placeLinkAt(folder.filePath(linkName));
}

bool HubDevice::attach(const QString &linkName) {
    if (!start(linkName))
        return false;
    SerialPortManager::shared().useGivenDevices({hub.devicePath()});
    return true;
}

void HubDevice::announcePlugging() {
    // The hub is also the context object, so these connections end with it.
    QObject::connect(&hub, &SimulatedHub::pluggedIn, &hub,
                     [this] { SerialPortManager::shared().announceArrival(hub.devicePath()); });
    QObject::connect(&hub, &SimulatedHub::unplugged, &hub,
                     [this] { SerialPortManager::shared().announceRemoval(hub.devicePath()); });
}
