#include "DeviceLink.h"

#include "HubDeviceChoice.h"
#include "SerialPort.h"
#include "SerialPortManager.h"

#include <QPointer>

DeviceLink::DeviceLink(DeviceLinkListener &pane, QObject *parent)
    : QObject(parent)
    , pane(pane) {}

DeviceLink::~DeviceLink() {
    if (port)
        port->dropListener(asListener());
}

void DeviceLink::initializeSerialPortForCommunication() {
    // An update under way keeps its device whatever comes and goes; the next set-up chooses afresh.
    if (holdsExclusiveUse())
        return;
    manager = &SerialPortManager::shared();
    devicesAtSetUp = manager->devicePaths();
    const int index = indexOfDevice();
    if (!observingAnnouncements) {
        observingAnnouncements = true;
        connect(manager, &SerialPortManager::portsConnected, this,
                &DeviceLink::initializeSerialPortForCommunication);
    }

    if (index < 0 || index >= devicesAtSetUp.size()) {
        setSerialPort(nullptr);
        return;
    }
    std::shared_ptr<SerialPort> chosen = manager->portForPath(devicesAtSetUp.at(index));
    if (!chosen) {
        setSerialPort(nullptr);
        return;
    }
    setSerialPort(std::move(chosen));
    port->open();
    port->setSpeed(hubSpeed);
}

int DeviceLink::indexOfDevice() const {
    return indexOfChosenDevice((manager ? manager : &SerialPortManager::shared())->devicePaths(),
                               HubDeviceChoice::shared().userChoice());
}

void DeviceLink::queueRequest(const QByteArray &payload, ReplyTest replyTest) {
    queueRequest(DeviceRequest{payload, std::move(replyTest)});
}

void DeviceLink::queueRequest(DeviceRequest request) {
    if (port)
        port->queueRequest(std::move(request));
}

bool DeviceLink::sendBytes(const QByteArray &payload) {
    return port && port->sendBytes(payload, asListener());
}

bool DeviceLink::hasRequestsOutstanding() const {
    return port && (port->hasPendingRequest() || port->queuedRequestCount() > 0);
}

bool DeviceLink::beginExclusiveUse() {
    return port && port->beginExclusiveUse(asListener());
}

void DeviceLink::endExclusiveUse() {
    if (port)
        port->endExclusiveUse(asListener());
}

bool DeviceLink::holdsExclusiveUse() const {
    return port && port->isHeldExclusivelyBy(this);
}

std::chrono::nanoseconds DeviceLink::timeUntilOutputHasLeftTheWire() const {
    return port ? port->timeUntilOutputHasLeftTheWire() : std::chrono::nanoseconds(0);
}

void DeviceLink::setSerialPort(std::shared_ptr<SerialPort> newPort) {
    if (newPort == port)
        return;
    if (port) {
        // Another link's update goes on through the port this link lets go of.
        if (!port->isHeldExclusively() || port->isHeldExclusivelyBy(this))
            port->close();
        port->dropListener(asListener());
    }
    port = std::move(newPort);
    if (port)
        port->setListener(asListener());
}

void DeviceLink::didReceiveReply(const QByteArray &reply) {
    pane.didReceiveReply(reply);
}

void DeviceLink::requestDidTimeOut() {
    pane.requestDidTimeOut();
}

void DeviceLink::didReceiveData(const QByteArray &chunk) {
    pane.didReceiveData(chunk);
}

void DeviceLink::deviceWasRemoved() {
    const QPointer<DeviceLink> stillHere(this);
    pane.deviceWasRemoved();
    if (stillHere)
        setSerialPort(nullptr);
}
