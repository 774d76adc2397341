#pragma once

#include <QPointer>

class QProgressBar;
class QWidget;

// A screen that waits for the hub or the service: dimmed to opacity 0.3 with its progress indicator
// turning, and back to opacity 1.0 with the indicator hidden when the answer has been handled.
class BusyDisplay {
public:
    BusyDisplay(QWidget *screen, QProgressBar *indicator);

    void start();
    void stop();
    void setOpacity(double opacity);
    double opacity() const;
    bool isBusy() const;

private:
    QPointer<QWidget> screen;
    QPointer<QProgressBar> indicator;
};
