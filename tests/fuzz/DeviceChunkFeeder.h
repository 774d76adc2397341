#pragma once

#include "DeviceLinkListener.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <memory>

class PseudoTerminal;
class SerialPort;

// Feeds bytes, in chunks chosen by a fuzz input, to a real port object over a real pseudo-terminal, one
// chunk at a time: each is written on the hub's side and read by the port before the next goes. The feeder
// stands between the port and its listener (a recorder, a pane's link) and records every event on the way.
// One pseudo-terminal serves the whole run; the application object is made on first use.
class DeviceChunkFeeder : private DeviceLinkListener {
public:
    static DeviceChunkFeeder &shared();

    // A new port object on the pseudo-terminal, open, at 9600 baud, with no listener yet.
    std::shared_ptr<SerialPort> openPort();
    // Puts the feeder between the port and its current listener.
    void interpose(SerialPort &port);
    // Writes the chunk as the hub and runs the event loop until the port has delivered every byte of it.
    // False when it does not arrive within a generous time.
    bool feed(const QByteArray &chunk);

    // Since the last clear: "data:<hex>", "reply:<hex>", "timeout", "removed", in order.
    const QStringList &events() const { return seen; }
    void clearEvents() { seen.clear(); }

private:
    DeviceChunkFeeder();

    void didReceiveReply(const QByteArray &reply) override;
    void requestDidTimeOut() override;
    void didReceiveData(const QByteArray &chunk, ChunkSecrecy secrecy) override;
    void deviceWasRemoved() override;

    PseudoTerminal *terminal = nullptr;
    DeviceLinkListener *inner = nullptr;
    QStringList seen;
    qint64 bytesDelivered = 0;
};
