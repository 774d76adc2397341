#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

// How far a firmware upload has come, as the pane shows it: the lines sent and the time left.
namespace FirmwareProgress {
// The time the upload still takes once linesSent lines have left the wire: every remaining line's bytes
// at the line's speed in baud (ten bits a character), and the pause after each line, the one after the
// line sent last included (it has just begun), with lineOverhead for each pause. Before the first line:
// every line and its pause.
std::chrono::milliseconds timeLeft(const QStringList &lines, int linesSent, qint32 baud,
                                   std::chrono::milliseconds pauseAfterLine);
// The bytes the lines send from each line to the end: one element a line, and a last one of 0. Worked out
// once an upload, so that the time left costs nothing however long the file.
std::vector<qint64> bytesFromEachLine(const QStringList &lines);
// timeLeft from the lines' bytesFromEachLine.
std::chrono::milliseconds timeLeft(const std::vector<qint64> &bytesFromEachLine, int linesSent, qint32 baud,
                                   std::chrono::milliseconds pauseAfterLine);
// What each line costs beyond its bytes and its pause: a USB adapter's taking it in the next frame of the
// bus (1 ms apart), the driver's taking it and the timers' dispatch.
inline constexpr std::chrono::milliseconds lineOverhead{1};

// "33 of 302 lines · about 40 s left": whole seconds rounded up, from a minute on whole minutes
// ("about 2 min left", rounded to the nearest); once every line has gone, "302 of 302 lines sent".
QString text(int linesSent, int lineCount, std::chrono::milliseconds timeLeft);
} // namespace FirmwareProgress
