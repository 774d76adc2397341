#include "WriteBursts.h"

std::vector<double> quietsBetweenWriteBurstsMs(const std::vector<qint64> &writeTimesNs,
                                               int charactersPerSecond, qint64 burstGapNs) {
    const double characterMs = 1000.0 / charactersPerSecond;
    std::vector<double> quiets;
    std::size_t lineStart = 0;
    int lines = 0;
    for (std::size_t index = 1; index < writeTimesNs.size(); ++index) {
        if (writeTimesNs[index] - writeTimesNs[index - 1] < burstGapNs)
            continue;
        if (lines++ > 0) {
            const double lineEndMs =
                double(writeTimesNs[lineStart]) / 1e6 + double(index - lineStart) * characterMs;
            quiets.push_back(double(writeTimesNs[index]) / 1e6 - lineEndMs);
        }
        lineStart = index;
    }
    return quiets;
}
