#pragma once

#include "ReplyTests.h"

#include <QByteArray>
#include <chrono>

// One request to the hub: bytes to write and the test its reply must pass within the time-out.
struct DeviceRequest {
    static constexpr std::chrono::milliseconds timeout{2000};

    // What of the exchange is a secret, which no log shows.
    enum class Secret {
        None,
        Payload, // the bytes written: a network password or WEP key as typed
        Answer,  // what the hub sends back: the stored network password
    };

    QByteArray payload;
    ReplyTest replyTest; // empty: complete as soon as written, like ReplyTests::acceptAtOnce
    Secret secret = Secret::None;
    // A later piece of the command that the requests before it began (the payload and the 0x00 after
    // "9"): when an earlier piece could not be written it is dropped unwritten, so the hub never takes a
    // payload for commands.
    bool continuesCommand = false;
};
