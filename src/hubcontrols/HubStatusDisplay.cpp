#include "HubStatusDisplay.h"

#include "BalancedWrap.h"
#include "HubDeviceChoice.h"
#include "SerialPortManager.h"
#include "StatusLineLabel.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <algorithm>

namespace {
const QMargins lineMargins(6, 2, 6, 2);
} // namespace

HubStatusDisplay::HubStatusDisplay(QStatusBar *statusBar)
    : QObject(statusBar)
    , manager(SerialPortManager::shared())
    , choice(HubDeviceChoice::shared())
    , statusLabel(new StatusLineLabel(statusBar)) {
    statusLabel->setObjectName(QStringLiteral("hubStatusLabel"));
    statusLabel->setContentsMargins(lineMargins);
    statusBar->addWidget(statusLabel, 1);
    statusLabel->installEventFilter(this);
    // Several notices come in one go (a removal closes the port and then leaves the list); the line is
    // made once they are all in.
    connect(&manager, &SerialPortManager::devicesChanged, this, &HubStatusDisplay::scheduleRefresh);
    connect(&choice, &HubDeviceChoice::choiceChanged, this, &HubStatusDisplay::scheduleRefresh);
    refresh();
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
    if (watched == statusLabel && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fitHeightToText();
    return QObject::eventFilter(watched, event);
}

// The status bar's layout does not ask a wrapped label how high it needs to be at its width; a long line
// in a narrow window would be cut off. The label's own answer never falls below its minimum height, so
// the height is measured from the text, wrapped as the label wraps it. Until the window is shown the label
// has no width of its own yet; a height measured then would hold the window taller than it needs to be.
// Narrower than its widest word, the label would cut the word.
void HubStatusDisplay::fitHeightToText() {
    const QFontMetrics metrics = statusLabel->fontMetrics();
    const QString text = statusLabel->text();
    const int textWidth = statusLabel->isVisible() ? statusLabel->contentsRect().width() : QWIDGETSIZE_MAX;
    if (textWidth != widthOfHeightKept) {
        widthOfHeightKept = textWidth;
        heightKept = 0;
    }
    heightKept = std::max(heightKept, balancedWrap(metrics, text, textWidth).height + lineMargins.top() +
                                          lineMargins.bottom());
    const int height = heightKept;
    // Beside the device chooser a long device path may not fit a narrow window whole; the line then
    // takes the room there is rather than pushing past the window's edge.
    const int room = statusLabel->parentWidget() ? statusLabel->parentWidget()->width() / 2 : QWIDGETSIZE_MAX;
    const int width =
        std::min(widestWordWidth(metrics, text) + lineMargins.left() + lineMargins.right(), room);
    if (statusLabel->minimumSize() != QSize(width, height))
        statusLabel->setMinimumSize(width, height);
}
