/*
 * Estimates what is left of an upload from the bytes and pauses still to come, and words it for
 * the screen. No state is kept: the remaining lines are added up again at each call.
 */
#include "FirmwareProgress.h"

#include "FirmwareFile.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// A start bit, eight data bits and a stop bit on the hub's 8N1 line.
constexpr qint64 bitsPerCharacter = 10;
constexpr qint64 secondsPerMinute = 60;

qsizetype byteCount(const QString &line) {
    qsizetype bytes = 0;
    for (const QByteArray &write : FirmwareFile::characterWrites(line))
        bytes += write.size();
    return bytes;
}
} // namespace

std::chrono::milliseconds FirmwareProgress::timeLeft(const QStringList &lines, int linesSent, qint32 baud,
                                                     std::chrono::milliseconds pauseAfterLine) {
    // A count below 0 or past the end is clamped, so the loop stays inside the list.
    const qsizetype first = std::clamp<qsizetype>(linesSent, 0, lines.size());
    qint64 bytes = 0;
    for (qsizetype index = first; index < lines.size(); ++index)
        bytes += byteCount(lines.at(index));
    const qsizetype pauses = lines.size() - first + (first > 0 ? 1 : 0);
    // Multiplied before divided to keep the precision: 960 bytes at 9600 baud give 1000 ms. A
    // speed of 0 or less counts as 1, which avoids a division by zero.
    const qint64 wireMs = bytes * bitsPerCharacter * 1000 / std::max<qint32>(baud, 1);
    return std::chrono::milliseconds(wireMs) + pauses * (pauseAfterLine + lineOverhead);
}

QString FirmwareProgress::text(int linesSent, int lineCount, std::chrono::milliseconds timeLeft) {
    if (linesSent >= lineCount)
        return QCoreApplication::translate("FirmwareProgress", "%1 of %2 lines sent")
            .arg(linesSent)
            .arg(lineCount);
    // 1000 ms give 1 s and 1001 ms give 2 s; while lines remain, the text never falls to 0 s.
    const qint64 seconds = std::max<qint64>(1, (timeLeft.count() + 999) / 1000);
    if (seconds < secondsPerMinute)
        return QCoreApplication::translate("FirmwareProgress", "%1 of %2 lines · about %3 s left")
            .arg(linesSent)
            .arg(lineCount)
            .arg(seconds);
    // Adding half a minute first rounds to the nearest: 89 s give 1 min, 90 s give 2.
    const qint64 minutes = (seconds + secondsPerMinute / 2) / secondsPerMinute;
    return QCoreApplication::translate("FirmwareProgress", "%1 of %2 lines · about %3 min left")
        .arg(linesSent)
        .arg(lineCount)
        .arg(minutes);
}
