/*
 * Mirrors an upload's progress on a progress bar and a label, both given the same text. The count
 * comes from the caller and the time left from the flow at each repaint. A timer started at each
 * accepted step drops steps that follow too soon; show() invalidates it for a new upload.
 */
#include "FirmwareProgressDisplay.h"

#include "FirmwareProgress.h"
#include "FirmwareUpdateFlow.h"

#include <QLabel>
#include <QProgressBar>

namespace {
// The shortest time between two steps of the upload's progress on screen.
constexpr qint64 progressStepMs = 250;
} // namespace

FirmwareProgressDisplay::FirmwareProgressDisplay(QProgressBar &bar, QLabel &status,
                                                 const FirmwareUpdateFlow &flow)
    : bar(bar)
    , status(status)
    , flow(flow) {}

void FirmwareProgressDisplay::show(int lineCount) {
    showCount(0, lineCount);
    bar.show();
    status.show();
    // An invalid timer lets the first progressed() through, however soon it comes.
    sinceShown.invalidate();
}

void FirmwareProgressDisplay::progressed(int linesSent, int lineCount) {
    // The last line's step skips the time limit, so the bar cannot stop short of the full count.
    if (linesSent < lineCount && sinceShown.isValid() && sinceShown.elapsed() < progressStepMs)
        return;
    sinceShown.start();
    showCount(linesSent, lineCount);
}

void FirmwareProgressDisplay::showWaiting(const QString &text) {
    // A range of 0 to 0 makes QProgressBar a busy indicator; showCount() sets a real range again.
    bar.setRange(0, 0);
    bar.setFormat(QString());
    bar.setAccessibleDescription(text);
    status.setText(text);
    bar.show();
    status.show();
}

void FirmwareProgressDisplay::hide() {
    bar.hide();
    status.hide();
}

void FirmwareProgressDisplay::showCount(int linesSent, int lineCount) {
    const QString text = FirmwareProgress::text(linesSent, lineCount, flow.timeLeft(linesSent));
    bar.setRange(0, lineCount);
    bar.setValue(linesSent);
    bar.setFormat(text);
    bar.setAccessibleDescription(text);
    status.setText(text);
}
