/*
 * Walks the writes once, adding bytes to the current line until a gap of burstGapNs or more starts
 * the next.
 */
#include "WriteBursts.h"

std::vector<double> quietsBetweenWriteBurstsMs(const std::vector<TimedWrite> &writes, int charactersPerSecond,
                                               qint64 burstGapNs) {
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
        // At 1000 characters a second, a line of 20 bytes at 200 ms and the next at 350 ms give
        // 350 - (200 + 20) = 130 ms.
        if (lines++ > 0)
            quiets.push_back(double(writes[index].ns) / 1e6 -
                             (lineStartMs + double(lineBytes) * characterMs));
        lineStartMs = double(writes[index].ns) / 1e6;
        lineBytes = writes[index].bytes;
    }
    return quiets;
}
