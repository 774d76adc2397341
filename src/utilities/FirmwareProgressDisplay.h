#pragma once

#include <QElapsedTimer>

class FirmwareUpdateFlow;
class QLabel;
class QProgressBar;

// The upload's progress in the Utilities pane: the count and the time left on its bar and, in the window's
// own text colour, beside it; screen readers get them as the bar's value and description. The pane owns
// the display, its widgets and the flow it reads the time left from, so all three live as long as it does.
class FirmwareProgressDisplay {
public:
    FirmwareProgressDisplay(QProgressBar &bar, QLabel &status, const FirmwareUpdateFlow &flow);

    // The bar and the text appear at no line sent.
    void show(int lineCount);
    // A progress bar repaints at once, and inside the dimmed pane that redraws the whole pane: a few steps
    // a second are all the eye needs, and the last one always shows.
    void progressed(int linesSent, int lineCount);
    // A wait without a count (the hub's answer after the upload): the bar turns, the text says what for.
    void showWaiting(const QString &text);
    void hide();

private:
    void showCount(int linesSent, int lineCount);

    QProgressBar &bar;
    QLabel &status;
    const FirmwareUpdateFlow &flow;
    QElapsedTimer sinceShown;
};
