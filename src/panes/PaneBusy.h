#pragma once

#include "BusyDisplay.h"

#include <QString>

class QProgressBar;
class QWidget;

// A pane's busy state while it waits for the hub: dimmed, its indicator turning (BusyDisplay).
//
// Its order against the alert that ends the wait:
// - the hub's answer ends it first (stop), and the pane then shows the answer on the lit pane;
// - a wait that ends without an answer (a refusal, a failure, a reset the hub does not answer, the Wifi
//   pane's time-out, the hub unplugged) shows its alert on the still dimmed pane, and busy ends once the
//   alert has been dismissed (stopAfterAlert, stopAfterError);
// - the one exception: the Utilities pane lights up first on a time-out, on a plain send left unanswered
//   and when the hub goes away while it waits (stop, then the alert), as it does for the hub's answers.
class PaneBusy {
public:
    PaneBusy(QWidget *pane, QProgressBar *indicator);

    void start();
    void stop();
    // The alert with this title and message, then busy ends.
    void stopAfterAlert(const QString &title, const QString &message);
    // The "ERROR" alert (PaneAlerts::showError, so no text, no alert), then busy ends.
    void stopAfterError(const QString &message);

    bool isBusy() const { return display.isBusy(); }
    double opacity() const { return display.opacity(); }

private:
    BusyDisplay display;
};
