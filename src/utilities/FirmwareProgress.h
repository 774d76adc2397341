#pragma once

#include <QString>
#include <QStringList>
#include <chrono>

// How far a firmware upload has come, as the pane shows it: the lines sent and the time left.
namespace FirmwareProgress {
// The time the upload still takes once linesSent lines have left the wire: every remaining line's bytes
// at the line's speed in baud (ten bits a character), and the pause after each line, the one after the
// line sent last included (it has just begun), with lineOverhead for each pause. Before the first line:
// every line and its pause.
std::chrono::milliseconds timeLeft(const QStringList &lines, int linesSent, qint32 baud,
                                   std::chrono::milliseconds pauseAfterLine);
// What each line costs beyond its bytes and its pause: the driver's taking it, and the two timers that
// wait for it to leave the wire and for the pause rounding up to whole milliseconds.
inline constexpr std::chrono::milliseconds lineOverhead{2};

// "33 of 302 lines · about 40 s left": whole seconds rounded up, from a minute on whole minutes
// ("about 2 min left", rounded to the nearest); once every line has gone, "302 of 302 lines sent".
QString text(int linesSent, int lineCount, std::chrono::milliseconds timeLeft);
} // namespace FirmwareProgress
