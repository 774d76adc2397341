#pragma once

#include "ReplyTests.h"

#include <QByteArray>
#include <chrono>

// One request to the hub: bytes to write and the test its reply must pass within the time-out.
struct DeviceRequest {
    static constexpr std::chrono::milliseconds timeout{2000};

    QByteArray payload;
    ReplyTest replyTest; // empty: complete as soon as written, like ReplyTests::acceptAtOnce
};
