/*
 * Estimates how long the unsent lines will take and words that estimate for display. The lines are
 * first summed into a table of the bytes from each line to the end; an estimate is then one
 * lookup, a conversion to milliseconds and the remaining pauses, with no second pass over the
 * text. The functions keep no state, so a caller that asks repeatedly holds the table itself.
 */
#include "FirmwareProgress.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// A start bit, eight data bits and a stop bit on the hub's 8N1 line.
constexpr qint64 bitsPerCharacter = 10;
constexpr qint64 secondsPerMinute = 60;

// The bytes of the line's writes (FirmwareFile::characterWrites), counted without making them.
qint64 byteCount(const QString &line) {
    qint64 bytes = 0;
    for (qsizetype position = 0; position < line.size(); ++position) {
        const char16_t code = line.at(position).unicode();
        if (code < 0x80) {
            bytes += 1;
        } else if (code < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(code) && position + 1 < line.size() &&
                   line.at(position + 1).isLowSurrogate()) {
            // A surrogate pair is two UTF-16 units but one character of four UTF-8 bytes; stepping
            // over its second half keeps that half from being counted as well.
            bytes += 4;
            ++position;
        } else {
            bytes += 3;
        }
    }
    return bytes;
}
} // namespace

std::vector<qint64> FirmwareProgress::bytesFromEachLine(const QStringList &lines) {
    std::vector<qint64> bytesFrom(std::size_t(lines.size()) + 1, 0);
    // From the back, so that each sum builds on the one after it: lines of 3, 5 and 2 bytes give
    // 10, 7, 2, 0.
    for (qsizetype index = lines.size() - 1; index >= 0; --index)
        bytesFrom[std::size_t(index)] = bytesFrom[std::size_t(index) + 1] + byteCount(lines.at(index));
    return bytesFrom;
}

std::chrono::milliseconds FirmwareProgress::timeLeft(const QStringList &lines, int linesSent, qint32 baud,
                                                     std::chrono::milliseconds pauseAfterLine) {
    return timeLeft(bytesFromEachLine(lines), linesSent, baud, pauseAfterLine);
}

std::chrono::milliseconds FirmwareProgress::timeLeft(const std::vector<qint64> &bytesFrom, int linesSent,
                                                     qint32 baud, std::chrono::milliseconds pauseAfterLine) {
    const auto lineCount = qsizetype(bytesFrom.empty() ? 0 : bytesFrom.size() - 1);
    // Clamped so that a count below zero or beyond the last line still indexes the table; at
    // lineCount it reads the closing 0.
    const qsizetype first = std::clamp<qsizetype>(linesSent, 0, lineCount);
    const qint64 bytes = bytesFrom.empty() ? 0 : bytesFrom[std::size_t(first)];
    // With 3 lines, none sent leaves 3 pauses, one sent also 3 (two to come and the one just
    // begun), all sent 1.
    const qsizetype pauses = lineCount - first + (first > 0 ? 1 : 0);
    // Multiplied before dividing to keep the milliseconds: 1200 bytes at 9600 baud are 12000000 /
    // 9600 = 1250 ms. A baud of 0 counts as 1, so nothing divides by zero.
    const qint64 wireMs = bytes * bitsPerCharacter * 1000 / std::max<qint32>(baud, 1);
    return std::chrono::milliseconds(wireMs) + pauses * (pauseAfterLine + lineOverhead);
}

QString FirmwareProgress::text(int linesSent, int lineCount, std::chrono::milliseconds timeLeft) {
    if (linesSent >= lineCount)
        return QCoreApplication::translate("FirmwareProgress", "%1 of %2 lines sent")
            .arg(linesSent)
            .arg(lineCount);
    // 39001 ms become 40 s, and while lines remain the text never falls to 0 s.
    const qint64 seconds = std::max<qint64>(1, (timeLeft.count() + 999) / 1000);
    if (seconds < secondsPerMinute)
        return QCoreApplication::translate("FirmwareProgress", "%1 of %2 lines · about %3 s left")
            .arg(linesSent)
            .arg(lineCount)
            .arg(seconds);
    // Half a minute is added before the whole division: 89 s give 1 min, 90 s give 2.
    const qint64 minutes = (seconds + secondsPerMinute / 2) / secondsPerMinute;
    return QCoreApplication::translate("FirmwareProgress", "%1 of %2 lines · about %3 min left")
        .arg(linesSent)
        .arg(lineCount)
        .arg(minutes);
}
