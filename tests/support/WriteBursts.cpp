#include "WriteBursts.h"

namespace {
const QString sentMarker = QStringLiteral(" sent ");
// "HH:mm:ss.zzz" before the direction.
constexpr qsizetype timeLength = 12;
// "\xNN" stands for one byte.
constexpr qsizetype escapeLength = 4;
} // namespace

std::vector<double> quietsBetweenWriteBurstsMs(const std::vector<TimedWrite> &allWrites,
                                               int charactersPerSecond, qint64 burstGapNs) {
    std::vector<TimedWrite> writes;
    for (const TimedWrite &write : allWrites) {
        if (write.bytes > 0)
            writes.push_back(write);
    }
    const double characterMs = 1000.0 / charactersPerSecond;
    std::vector<double> quiets;
    double lineStartMs = writes.empty() ? 0 : double(writes.front().ns) / 1e6;
    qsizetype lineBytes = writes.empty() ? 0 : writes.front().bytes;
    int lines = 0;
    for (std::size_t index = 1; index < writes.size(); ++index) {
        if (writes[index].ns - writes[index - 1].ns < burstGapNs) {
            lineBytes += writes[index].bytes;
            continue;
        }
        if (lines++ > 0)
            quiets.push_back(double(writes[index].ns) / 1e6 -
                             (lineStartMs + double(lineBytes) * characterMs));
        lineStartMs = double(writes[index].ns) / 1e6;
        lineBytes = writes[index].bytes;
    }
    return quiets;
}

qsizetype bytesSentInTrafficLine(const QString &line) {
    if (line.mid(timeLength, sentMarker.size()) != sentMarker)
        return 0;
    const QString text = line.mid(timeLength + sentMarker.size());
    qsizetype bytes = 0;
    for (qsizetype position = 0; position < text.size(); ++bytes)
        position += text.mid(position, 2) == QStringLiteral("\\x") ? escapeLength : 1;
    return bytes;
}
