#pragma once

#include "DeviceLink.h"

#include <memory>

class SerialPort;

// The tests' way past a link's door to the port object it holds, for what only the port can say (its
// requests, its listener, the same object shared) and for closing or dropping it by hand.
struct DeviceLinkTestAccess {
    static const std::shared_ptr<SerialPort> &port(const DeviceLink &link) { return link.serialPort(); }
    static void setPort(DeviceLink &link, std::shared_ptr<SerialPort> port) {
        link.setSerialPort(std::move(port));
    }
};
