#pragma once

#include "DeviceLinkListener.h"
#include "DeviceRequest.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class SerialPort;
class SerialPortManager;

// A device pane's link to the hub, and its only door to it: the pane sends, queues requests and asks
// whether the line is open through the link, never through the port object, which stays inside the
// device library. The pane owns the link and passes itself as the listener: the pane whose link set up a
// port object last gets that port's events.
//
// Removal: when the device goes away the link lets go of its port at once (which ends its listener role
// and an update's exclusive use), drops every event of the device that still waits for the pane, and
// then runs the pane's deviceWasRemoved, as soon as no other handler of the pane runs in the link (not at
// all when a set-up has opened a port again by then: the device was plugged in again while an alert was
// up). So nothing of the removed device reaches the pane after its removal, and a set-up that runs
// meanwhile takes the port afresh and keeps it. Links that share the port without being its listener
// keep it, closed, until their next set-up. Panes need not close
// or drop the port themselves. Destroying a link never closes its port and never leaves its pane as a
// listener.
//
// Holding: the pane gets the port's chunks, replies and time-outs one at a time, in the order they
// happened. While the pane holds them (a pause, an upload) they wait in the link, and once it lets go they
// reach it, in order and before anything that comes later. A removal is never held. Events held when the
// link goes away are dropped.
//
// Another device chosen while a request is out on the held port, or while an update holds it: the set-up
// keeps the port until the request has ended (its reply or time-out has been handed over), the update has
// let go, or the device has gone away, then runs again, so that the link uses the device chosen.
class DeviceLink : public QObject, private DeviceLinkListener {
    Q_OBJECT

public:
    explicit DeviceLink(DeviceLinkListener &pane, QObject *parent = nullptr);
    ~DeviceLink() override;

    // The set-up: take the device list, choose the device (HubDeviceChoice), hold its port object
    // (becoming its listener unless it was already held), open it and set 9600 baud; with no device
    // chosen the link holds no port. After the first set-up the link runs it again on every
    // ports-connected announcement.
    void initializeSerialPortForCommunication();
    // The way the link's events (a removal too) enter the pane's code: the pane kit's entry, which holds the
    // pane until the handler has returned. Without one they are handed over directly.
    using Entrance = std::function<void(const std::function<void()> &handler)>;
    void enterPaneThrough(Entrance entrance) { paneEntrance = std::move(entrance); }
    // The index of the device to use in the current device list; -1 when none is chosen.
    int indexOfDevice() const;

    // Requests and plain sends through the held port; with no port they do nothing (and sendBytes
    // returns false).
    void queueRequest(const QByteArray &payload, ReplyTest replyTest = {});
    void queueRequest(DeviceRequest request);
    bool sendBytes(const QByteArray &payload);
    // Plain sends of the pieces, one write each, that the traffic log shows as one line.
    bool sendPieces(const QList<QByteArray> &pieces);
    // A request of any link is pending or queued on the held port.
    bool hasRequestsOutstanding() const;

    // Exclusive use of the held port for a firmware update: until endExclusiveUse, only this link's
    // plain sends reach the line, other links' requests wait, no other link takes the port's events or
    // closes it, and this link keeps its port when devices come and go. False when there is no open port
    // or a request is pending or queued on it. Ends at the latest with the link or the port's removal.
    bool beginExclusiveUse();
    void endExclusiveUse();
    bool holdsExclusiveUse() const;
    // Holding the events (see above). Holding twice is holding once; releasing hands over at once what was
    // held, unless a handler holds them again meanwhile.
    void holdEvents();
    void releaseHeldEvents();
    bool holdsEvents() const { return holding; }
    // Within a handler, once it has held the events: the event it handles is handed over again, first,
    // when they are released.
    void holdCurrentEventToo();
    // Events waiting for the pane (held, or behind the one it handles).
    qsizetype waitingEventCount() const { return qsizetype(waitingEvents.size()); }
    // Within a handler: the chunks that wait right behind the event it handles, up to the first event of
    // another kind, taken from the queue in order (nothing while the events are held). A pane gathers
    // what came while its alert was up into one alert.
    struct WaitingChunk {
        QByteArray bytes;
        ChunkSecrecy secrecy = ChunkSecrecy::Plain;
    };
    QList<WaitingChunk> takeWaitingChunks();

    // How long until the bytes written so far have left the wire (zero without a port).
    std::chrono::nanoseconds timeUntilOutputHasLeftTheWire() const;

    // The held port is open (false without one).
    bool isOpen() const;
    // The device path of the held port; empty without one.
    QString path() const;
    // The held port's line speed; without a port, the speed a set-up gives it.
    qint32 speed() const;

    SerialPortManager *portManager() const { return manager; }
    // The device list as it stood at the last set-up.
    const QStringList &availablePorts() const { return devicesAtSetUp; }

    static constexpr qint32 hubSpeed = 9600;

private:
    // The tests' way to the port object they check.
    friend struct DeviceLinkTestAccess;

    const std::shared_ptr<SerialPort> &serialPort() const { return port; }
    // The same object: nothing changes. Another: the one held before is closed and no longer listened
    // to, and the link becomes the listener of the new one.
    void setSerialPort(std::shared_ptr<SerialPort> newPort);

    struct LinkEvent {
        enum class Kind { Chunk, Reply, TimeOut } kind;
        QByteArray bytes;
        ChunkSecrecy secrecy = ChunkSecrecy::Plain;
    };

    void enqueue(LinkEvent event);
    void handOverWaitingEvents();
    void handOver(const LinkEvent &event);
    void enterPane(const std::function<void()> &handler);
    void didReceiveReply(const QByteArray &reply) override;
    void requestDidTimeOut() override;
    void didReceiveData(const QByteArray &chunk, ChunkSecrecy secrecy) override;
    void deviceWasRemoved() override;
    void portWasRemoved();
    void runDeferredSetUp();
    DeviceLinkListener *asListener() { return this; }

    DeviceLinkListener &pane;
    Entrance paneEntrance;
    SerialPortManager *manager = nullptr;
    QStringList devicesAtSetUp;
    std::shared_ptr<SerialPort> port;
    bool observingAnnouncements = false;

    std::deque<LinkEvent> waitingEvents;
    std::optional<LinkEvent> eventInHand;
    bool holding = false;
    bool handingOver = false;
    bool removalToTell = false;
    bool setUpAfterRequest = false;
};
