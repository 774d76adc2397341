#pragma once

#include "OpenFailureFacts.h"

#include <QString>

class HubDeviceChoice;
class SerialPortManager;

// What the setup window's status bar knows of the serial device that the device panes use.
struct HubLineState {
    // The chosen device; empty when none is chosen.
    QString path;
    // Whether any serial device is listed (chosen or not).
    bool devicesListed = false;
    bool open = false;
    // Why the last opening failed (its errno value, 0 when none failed), with what the system shows of
    // its cause; for no device chosen, what the system shows of why there is none.
    OpenFailureFacts failure;
};

// The status bar's line: which device and whether it is open, or why it could not be opened (or why
// there is none) and what the user can do about it.
QString hubStatusText(const HubLineState &state);

// What the status bar says now of the chosen device.
HubLineState currentHubLineState(SerialPortManager &manager, const HubDeviceChoice &choice);
