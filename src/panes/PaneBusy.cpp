/*
 * Passes a pane's busy state on to its display and fixes the order for waits that end in an alert.
 */
#include "PaneBusy.h"

#include "Dialogs.h"
#include "PaneAlerts.h"

PaneBusy::PaneBusy(QWidget *pane, QProgressBar *indicator)
    : display(pane, indicator) {}

void PaneBusy::start() {
    display.start();
}

void PaneBusy::stop() {
    display.stop();
}

void PaneBusy::stopAfterAlert(const QString &title, const QString &message) {
    showAlert(title, message);
    display.stop();
}

void PaneBusy::stopAfterError(const QString &message) {
    PaneAlerts::showError(message);
    // An empty message shows no alert, but the busy state still ends.
    display.stop();
}
