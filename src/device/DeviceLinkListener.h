#pragma once

#include "ChunkSecrecy.h"

#include <QByteArray>

// What a port object tells the pane that listens to it. Every event arrives on the main thread; an event
// the pane does not override is dropped. A handler may queue requests, make plain sends or show a modal
// alert (a nested event loop).
class DeviceLinkListener {
public:
    virtual ~DeviceLinkListener() = default;

    // A pending request's reply test passed: every byte received since the request was written.
    virtual void didReceiveReply(const QByteArray &) {}
    // A pending request saw no accepted reply within its time-out.
    virtual void requestDidTimeOut() {}
    // One chunk read from the device (1 to 1024 bytes), also the chunks of replies, and whether it may
    // hold a secret the hub was asked for (whatever the pane that asked), which the pane must not log.
    virtual void didReceiveData(const QByteArray &, ChunkSecrecy) {}
    // The device has gone away.
    virtual void deviceWasRemoved() {}
};
