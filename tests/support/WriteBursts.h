#pragma once

#include <QtGlobal>
#include <vector>

// The quiet a serial line would give between lines that an application writes in bursts, taken from the
// times of its writes (one character each) as if the line started sending each character at its write:
// writes closer together than burstGap (far below the pause between lines, far above a busy machine's
// hiccup within a line) are one line, and a line ends when its characters have gone at
// charactersPerSecond. One entry per line after the second: the first line also holds the writes before
// it, so the quiet after it is left out.
std::vector<double> quietsBetweenWriteBurstsMs(const std::vector<qint64> &writeTimesNs,
                                               int charactersPerSecond, qint64 burstGapNs = 60'000'000);
