#include "HubStatusDisplay.h"

#include "HubDeviceChoice.h"
#include "SerialPort.h"
#include "SerialPortManager.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <cerrno>

HubStatusDisplay::HubStatusDisplay(QStatusBar *statusBar)
    : QObject(statusBar)
    , manager(SerialPortManager::shared())
    , choice(HubDeviceChoice::shared())
    , statusLabel(new QLabel(statusBar)) {
    statusLabel->setObjectName(QStringLiteral("hubStatusLabel"));
    statusLabel->setTextFormat(Qt::PlainText);
    statusLabel->setWordWrap(true);
    statusLabel->setContentsMargins(6, 2, 6, 2);
    statusBar->addWidget(statusLabel, 1);
    statusLabel->installEventFilter(this);
    // Several notices come in one go (a removal closes the port and then leaves the list); the line is
    // made once they are all in.
    connect(&manager, &SerialPortManager::devicesChanged, this, &HubStatusDisplay::scheduleRefresh);
    connect(&choice, &HubDeviceChoice::choiceChanged, this, &HubStatusDisplay::scheduleRefresh);
    refresh();
}

HubLineState currentHubLineState(SerialPortManager &manager, const HubDeviceChoice &choice) {
    HubLineState state;
    state.devicesListed = !manager.devicePaths().isEmpty();
    state.path = choice.chosenPath();
    if (state.path.isEmpty())
        return state;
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
    if (!statusLabel)
        return;
    statusLabel->setText(hubStatusText(currentHubLineState(manager, choice)));
    fitHeightToText();
}

bool HubStatusDisplay::eventFilter(QObject *watched, QEvent *event) {
    if (watched == statusLabel && event->type() == QEvent::Resize)
        fitHeightToText();
    return QObject::eventFilter(watched, event);
}

// The status bar's layout does not ask a wrapped label how high it needs to be at its width; a long line
// in a narrow window would be cut off.
void HubStatusDisplay::fitHeightToText() {
    const int needed = statusLabel->heightForWidth(statusLabel->width());
    if (needed > 0 && needed != statusLabel->minimumHeight())
        statusLabel->setMinimumHeight(needed);
}
