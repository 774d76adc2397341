#pragma once

#include "OpenFailure.h"

#include <QString>

// A process that has a device open.
struct DeviceHolder {
    QString name;
    // 0: none found.
    qint64 pid = 0;
};

// What the system shows of why the chosen serial device could not be opened, or why there is none: the
// facts its cause is told from (OpenFailureCause.h). OpenFailureFactsReader reads those that the
// failure calls for; the others keep their defaults.
struct OpenFailureFacts {
    // Why the opening failed, as an errno value (see reasonForFailedOpen); 0 when none failed.
    int openError = 0;

    // Refused (EACCES, EPERM): the device node's group, and whether the user is in it in the user
    // database (a member in /etc/group, or it is the user's own group) and in this login's groups.
    DeviceNodeGroup group;
    bool inGroupByUserDatabase = false;
    bool inGroupInThisLogin = false;

    // In use (EBUSY): another process that has the device open, where its /proc entry may be read, or
    // this program itself; whether ModemManager runs (its bus name has an owner), and whether the
    // package's udev rule, which keeps it off the hub's adapters, is installed.
    DeviceHolder holder;
    bool heldByThisProgram = false;
    bool modemManagerRunning = false;
    bool hubRuleInstalled = false;

    // No device node, or no device chosen: a hub adapter is on the USB bus without a serial device, and
    // the Braille display service brltty, which takes such adapters for itself, is installed.
    bool adapterWithoutSerialDevice = false;
    bool brlttyInstalled = false;
};
