#include "HubStatusDisplay.h"

#include "DeviceLink.h"
#include "SerialPort.h"
#include "SerialPortManager.h"

#include <QLabel>
#include <QStatusBar>
#include <cerrno>

HubStatusDisplay::HubStatusDisplay(QStatusBar *statusBar)
    : QObject(statusBar)
    , manager(SerialPortManager::shared())
    , statusLabel(new QLabel(statusBar)) {
    statusLabel->setObjectName(QStringLiteral("hubStatusLabel"));
    statusLabel->setTextFormat(Qt::PlainText);
    statusLabel->setWordWrap(true);
    statusLabel->setContentsMargins(6, 2, 6, 2);
    statusBar->addWidget(statusLabel, 1);
    // Several notices come in one go (a removal closes the port and then leaves the list); the line is
    // made once they are all in.
    connect(&manager, &SerialPortManager::devicesChanged, this, &HubStatusDisplay::scheduleRefresh);
    refresh();
}

HubLineState HubStatusDisplay::state() const {
    const QStringList paths = manager.devicePaths();
    if (paths.isEmpty())
        return {};
    HubLineState state;
    state.path = paths.at(indexOfHubAdapter(paths));
    if (const std::shared_ptr<SerialPort> port = manager.portForPath(state.path)) {
        state.open = port->isOpen();
        state.openError = state.open ? 0 : port->openError();
    }
    if (state.openError == EACCES || state.openError == EPERM)
        state.group = owningGroupOf(state.path);
    return state;
}

void HubStatusDisplay::scheduleRefresh() {
    if (refreshScheduled)
        return;
    refreshScheduled = true;
    QMetaObject::invokeMethod(this, &HubStatusDisplay::refresh, Qt::QueuedConnection);
}

void HubStatusDisplay::refresh() {
    refreshScheduled = false;
    if (statusLabel)
        statusLabel->setText(hubStatusText(state()));
}
