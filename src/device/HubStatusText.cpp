/*
 * Gathers what is known of the chosen serial device and words it as one status line.
 * currentHubLineState takes the snapshot from the port manager and the device choice;
 * hubStatusText then words it from the state alone, so a caller may also pass a state it built
 * itself, as HubLineCheck::reasonNotOpen does.
 */
#include "HubStatusText.h"

#include "HubDeviceChoice.h"
#include "SerialPort.h"
#include "SerialPortManager.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace {
// A node owned by group dialout with mode 0660 passes; with 0640, with group root or with an
// unknown group (empty name), the user is sent to the administrator instead.
bool joiningTheGroupHelps(const DeviceNodeGroup &group) {
    return !group.name.isEmpty() && group.mayReadAndWrite && group.name != QStringLiteral("root");
}

QString refusedText(const HubLineState &state) {
    if (joiningTheGroupHelps(state.group))
        return QCoreApplication::translate(
                   "HubStatusText",
                   "No permission to open %1: add yourself to the group %2, then log in again")
            .arg(state.path, state.group.name);
    return QCoreApplication::translate(
               "HubStatusText",
               "No permission to open %1: ask the computer's administrator for the right to read "
               "and write it")
        .arg(state.path);
}
} // namespace

QString hubStatusText(const HubLineState &state) {
    // Both tests for an empty path come first: such a state normally carries error 0 and would
    // otherwise reach case 0 with no device to name.
    if (state.path.isEmpty() && state.devicesListed)
        return QCoreApplication::translate(
            "HubStatusText", "No hub adapter found: plug in the hub's USB cable, or choose its device");
    if (state.path.isEmpty())
        return QCoreApplication::translate("HubStatusText",
                                           "No serial device found: plug in the hub's USB cable");
    if (state.open)
        return QCoreApplication::translate("HubStatusText", "Serial device %1: open").arg(state.path);
    switch (state.openError) {
    case 0:
        return QCoreApplication::translate(
                   "HubStatusText",
                   "Serial device %1: not open; the Register Grillora, Wifi Setup and Utilities "
                   "tabs open it")
            .arg(state.path);
    case EACCES:
    case EPERM:
        return refusedText(state);
    case EBUSY:
        return QCoreApplication::translate(
                   "HubStatusText",
                   "%1 is in use by another program: close that program, then select the tab again")
            .arg(state.path);
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return QCoreApplication::translate("HubStatusText", "No device at %1: plug in the hub's USB cable")
            .arg(state.path);
    case ENOTTY:
        return QCoreApplication::translate("HubStatusText",
                                           "%1 is not a serial device: choose the hub's device")
            .arg(state.path);
    default:
        return QCoreApplication::translate("HubStatusText", "Could not open %1: %2")
            .arg(state.path, QString::fromLocal8Bit(std::strerror(state.openError)));
    }
}

HubLineState currentHubLineState(SerialPortManager &manager, const HubDeviceChoice &choice) {
    HubLineState state;
    state.devicesListed = !manager.devicePaths().isEmpty();
    state.path = choice.chosenPath();
    if (state.path.isEmpty())
        return state;
    // Without a port for the path, open stays false and the error 0, which reads as "not open"
    // rather than as a failure.
    if (const std::shared_ptr<SerialPort> port = manager.portForPath(state.path)) {
        state.open = port->isOpen();
        state.openError = state.open ? 0 : port->openError();
    }
    // Only the refusal text uses the group, so the node and the group database are not queried for
    // other outcomes.
    if (state.openError == EACCES || state.openError == EPERM)
        state.group = owningGroupOf(state.path);
    return state;
}
