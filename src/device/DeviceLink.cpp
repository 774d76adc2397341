#include "DeviceLink.h"

#include "HubDeviceChoice.h"
#include "SerialPort.h"
#include "SerialPortManager.h"

#include <QPointer>
#include <utility>

DeviceLink::DeviceLink(DeviceLinkListener &pane, QObject *parent)
    : QObject(parent)
    , pane(pane) {}

DeviceLink::~DeviceLink() {
    if (port)
        port->dropListener(asListener());
}

void DeviceLink::initializeSerialPortForCommunication() {
    // An update under way keeps its device whatever comes and goes; once it lets go, the set-up runs
    // again and takes the device chosen meanwhile.
    if (holdsExclusiveUse()) {
        setUpAfterRequest = true;
        return;
    }
    manager = &SerialPortManager::shared();
    devicesAtSetUp = manager->devicePaths();
    const int index = indexOfDevice();
    if (!observingAnnouncements) {
        observingAnnouncements = true;
        connect(manager, &SerialPortManager::portsConnected, this,
                &DeviceLink::initializeSerialPortForCommunication);
    }

    std::shared_ptr<SerialPort> chosen;
    if (index >= 0 && index < devicesAtSetUp.size())
        chosen = manager->portForPath(devicesAtSetUp.at(index));
    // Closing the port under a pending request would leave its pane waiting for an answer that never
    // comes: the swap waits for the request's end.
    if (port && chosen != port && hasRequestsOutstanding()) {
        setUpAfterRequest = true;
        return;
    }
    setUpAfterRequest = false;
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

bool DeviceLink::sendPieces(const QList<QByteArray> &pieces) {
    return port && port->sendPieces(pieces, asListener());
}

bool DeviceLink::hasRequestsOutstanding() const {
    return port && (port->hasPendingRequest() || port->queuedRequestCount() > 0);
}

bool DeviceLink::beginExclusiveUse() {
    return port && port->beginExclusiveUse(asListener());
}

void DeviceLink::endExclusiveUse() {
    if (!port)
        return;
    port->endExclusiveUse(asListener());
    if (setUpAfterRequest)
        QMetaObject::invokeMethod(this, &DeviceLink::runDeferredSetUp, Qt::QueuedConnection);
}

bool DeviceLink::holdsExclusiveUse() const {
    return port && port->isHeldExclusivelyBy(this);
}

std::chrono::nanoseconds DeviceLink::timeUntilOutputHasLeftTheWire() const {
    return port ? port->timeUntilOutputHasLeftTheWire() : std::chrono::nanoseconds(0);
}

bool DeviceLink::isOpen() const {
    return port && port->isOpen();
}

QString DeviceLink::path() const {
    return port ? port->path() : QString();
}

qint32 DeviceLink::speed() const {
    return port ? port->speed() : hubSpeed;
}

void DeviceLink::setSerialPort(std::shared_ptr<SerialPort> newPort) {
    if (newPort == port)
        return;
    if (port) {
        disconnect(port.get(), &SerialPort::removed, this, &DeviceLink::portWasRemoved);
        // Another link's update goes on through the port this link lets go of.
        if (!port->isHeldExclusively() || port->isHeldExclusivelyBy(this))
            port->close();
        port->dropListener(asListener());
    }
    port = std::move(newPort);
    if (port) {
        port->setListener(asListener());
        connect(port.get(), &SerialPort::removed, this, &DeviceLink::portWasRemoved);
    }
}

void DeviceLink::holdEvents() {
    holding = true;
}

void DeviceLink::releaseHeldEvents() {
    holding = false;
    handOverWaitingEvents();
}

void DeviceLink::holdCurrentEventToo() {
    if (!holding || !eventInHand)
        return;
    waitingEvents.push_front(*eventInHand);
    eventInHand.reset();
}

QList<DeviceLink::WaitingChunk> DeviceLink::takeWaitingChunks() {
    QList<WaitingChunk> chunks;
    if (holding)
        return chunks;
    while (!waitingEvents.empty() && waitingEvents.front().kind == LinkEvent::Kind::Chunk) {
        chunks.append({waitingEvents.front().bytes, waitingEvents.front().secrecy});
        waitingEvents.pop_front();
    }
    // Behind those, what the port has read since and not yet handed over.
    if (waitingEvents.empty() && port) {
        for (const auto &[bytes, secrecy] : port->takeUndeliveredChunks(this))
            chunks.append({bytes, secrecy});
    }
    return chunks;
}

void DeviceLink::didReceiveReply(const QByteArray &reply) {
    enqueue({LinkEvent::Kind::Reply, reply});
}

void DeviceLink::requestDidTimeOut() {
    enqueue({LinkEvent::Kind::TimeOut, {}});
}

void DeviceLink::didReceiveData(const QByteArray &chunk, ChunkSecrecy secrecy) {
    enqueue({LinkEvent::Kind::Chunk, chunk, secrecy});
}

void DeviceLink::enqueue(LinkEvent event) {
    waitingEvents.push_back(std::move(event));
    handOverWaitingEvents();
}

// One event at a time: one that arrives while a handler runs a nested event loop (a modal alert) waits
// until it has returned. A removal is told first, held or not. The pane may delete its link inside a
// handler.
void DeviceLink::handOverWaitingEvents() {
    if (handingOver)
        return;
    const QPointer<DeviceLink> stillHere(this);
    handingOver = true;
    while (removalToTell || (!holding && !waitingEvents.empty())) {
        if (std::exchange(removalToTell, false)) {
            // Plugged in again while a handler ran, and a set-up has opened the port afresh: the removal
            // no longer holds.
            if (isOpen())
                continue;
            enterPane([this] { pane.deviceWasRemoved(); });
            if (!stillHere)
                return;
            continue;
        }
        const LinkEvent event = std::move(waitingEvents.front());
        waitingEvents.pop_front();
        eventInHand = event;
        enterPane([this, &event] { handOver(event); });
        if (!stillHere)
            return;
        eventInHand.reset();
        // The port counts a time-out's request as pending until this handler has returned.
        if (event.kind != LinkEvent::Kind::Chunk && setUpAfterRequest)
            QMetaObject::invokeMethod(this, &DeviceLink::runDeferredSetUp, Qt::QueuedConnection);
    }
    handingOver = false;
}

void DeviceLink::runDeferredSetUp() {
    if (setUpAfterRequest && !hasRequestsOutstanding())
        initializeSerialPortForCommunication();
}

void DeviceLink::handOver(const LinkEvent &event) {
    switch (event.kind) {
    case LinkEvent::Kind::Chunk:
        return pane.didReceiveData(event.bytes, event.secrecy);
    case LinkEvent::Kind::Reply:
        return pane.didReceiveReply(event.bytes);
    case LinkEvent::Kind::TimeOut:
        return pane.requestDidTimeOut();
    }
}

// The port's own removal event comes after the events before it, and not at all once the port has been
// opened again; the link learns of the removal at once (portWasRemoved), unless it became the port's
// listener only afterwards (another link's update let go of the removed port).
void DeviceLink::deviceWasRemoved() {
    portWasRemoved();
}

void DeviceLink::portWasRemoved() {
    // Links that share the port without listening keep it, closed, for the next set-up.
    if (!port || port->listener() != asListener())
        return;
    setSerialPort(nullptr);
    waitingEvents.clear();
    eventInHand.reset();
    // Another device was chosen while this one had a request out, or an update held it: that device is
    // taken now, after the pane has heard of the removal.
    if (std::exchange(setUpAfterRequest, false))
        QMetaObject::invokeMethod(this, &DeviceLink::initializeSerialPortForCommunication,
                                  Qt::QueuedConnection);
    removalToTell = true;
    handOverWaitingEvents();
}

void DeviceLink::enterPane(const std::function<void()> &handler) {
    if (paneEntrance)
        paneEntrance(handler);
    else
        handler();
}
