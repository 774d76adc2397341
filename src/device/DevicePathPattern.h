#pragma once

#include <QString>

// The part of a device path that marks the hub's USB-serial adapter (a case-sensitive substring).
// The usbserial family of drivers names its nodes /dev/ttyUSB<n> on Linux and /dev/cu.usbserial-<id>
// on macOS.
#ifdef Q_OS_MACOS
inline const QString hubAdapterPathPattern = QStringLiteral("/dev/cu.usbserial-");
#else
inline const QString hubAdapterPathPattern = QStringLiteral("/dev/ttyUSB");
#endif
