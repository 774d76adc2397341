#include "HubStatusText.h"

#include "HubDeviceChoice.h"
#include "OpenFailureCause.h"
#include "OpenFailureFactsReader.h"
#include "SerialPort.h"
#include "SerialPortManager.h"

#include <QCoreApplication>

QString hubStatusText(const HubLineState &state) {
    if (state.open)
        return QCoreApplication::translate("HubStatusText", "Serial device %1: open").arg(state.path);
    if (const std::optional<OpenFailureCause> cause = openFailureCause(state.failure))
        return openFailureText(*cause, state.path, state.failure);
    if (state.path.isEmpty() && state.devicesListed)
        return QCoreApplication::translate(
            "HubStatusText", "No hub adapter found: plug in the hub's USB cable, or choose its device");
    if (state.path.isEmpty())
        return QCoreApplication::translate("HubStatusText",
                                           "No serial device found: plug in the hub's USB cable");
    return QCoreApplication::translate(
               "HubStatusText", "Serial device %1: not open; the Register Grillora, Wifi Setup and Utilities "
                                "tabs open it")
        .arg(state.path);
}

HubLineState currentHubLineState(SerialPortManager &manager, const HubDeviceChoice &choice) {
    HubLineState state;
    state.devicesListed = !manager.devicePaths().isEmpty();
    state.path = choice.chosenPath();
    int openError = 0;
    if (!state.path.isEmpty()) {
        if (const std::shared_ptr<SerialPort> port = manager.portForPath(state.path)) {
            state.open = port->isOpen();
            openError = state.open ? 0 : port->openError();
        }
        // No opening failed: the device is there, and nothing needs explaining.
        if (openError == 0)
            return state;
    }
    state.failure = OpenFailureFactsReader::read(state.path, openError);
    return state;
}
