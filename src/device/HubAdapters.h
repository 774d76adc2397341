#pragma once

#include <QtGlobal>

// The hub's USB-serial cable adapters, by USB vendor and product ID: the ones the package's udev rule
// gives to the user at the seat and keeps ModemManager from. Both are made from one list
// (data/udev/hub-adapters.list).
namespace HubAdapters {
struct UsbId {
    quint16 vendor = 0;
    quint16 product = 0;
};

bool isHubAdapter(UsbId id);
// The rule's file name in udev's rules folders.
extern const char *const ruleFileName;
} // namespace HubAdapters
