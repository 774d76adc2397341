#pragma once

#include "OpenFailureFacts.h"

#include <QString>
#include <QStringList>

// Reads, without privileges, the facts that tell why a serial device could not be opened: the node's
// group and the user's groups (stat, the user and group databases, getgroups), the processes that have
// it open (/proc/<pid>/fd, where readable), the USB devices and their interfaces (sysfs), whether
// ModemManager's bus name has an owner, and whether udev's rules folders hold the hub adapters' rule.
namespace OpenFailureFactsReader {
// Where the facts are read. Tests point them at folders and a bus of their own.
struct Sources {
    QString processesFolder = QStringLiteral("/proc");
    QString usbDevicesFolder = QStringLiteral("/sys/bus/usb/devices");
    QStringList udevRuleFolders = {QStringLiteral("/etc/udev/rules.d"), QStringLiteral("/run/udev/rules.d"),
                                   QStringLiteral("/usr/local/lib/udev/rules.d"),
                                   QStringLiteral("/usr/lib/udev/rules.d"),
                                   QStringLiteral("/lib/udev/rules.d")};
    QStringList brlttyPrograms = {QStringLiteral("/usr/bin/brltty"), QStringLiteral("/bin/brltty"),
                                  QStringLiteral("/usr/sbin/brltty"), QStringLiteral("/sbin/brltty")};
    // The name of the bus connection ModemManager is looked for on; empty: the system bus.
    QString busConnectionName;
};

// The places read by read(path, openError) from now on.
void readFrom(const Sources &sources);

// The facts that a failure with this errno value calls for (0: no device chosen, or none opened yet),
// of the device at path.
OpenFailureFacts read(const QString &path, int openError);
OpenFailureFacts read(const QString &path, int openError, const Sources &sources);

// The other process with the device open (pid 0 when none is found), and whether this one has it open.
DeviceHolder holderOf(const QString &path, const QString &processesFolder, bool *heldByThisProgram);
} // namespace OpenFailureFactsReader
