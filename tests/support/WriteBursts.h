#pragma once

#include <QtGlobal>
#include <vector>

// A write of the application to the serial line: when it reached the driver, and how many bytes it held.
struct TimedWrite {
    qint64 ns;
    qsizetype bytes;
};

// The quiet a serial line would give between lines that an application writes in bursts, taken from the
// times of its writes as if the line started sending a write's bytes at its time: writes closer together
// than burstGap (far below the pause between lines, far above a busy machine's hiccup within a line) are
// one line, and a line ends when its bytes have gone at charactersPerSecond. One entry per line after the
// second: the first line also holds the writes before it, so the quiet after it is left out.
std::vector<double> quietsBetweenWriteBurstsMs(const std::vector<TimedWrite> &writes, int charactersPerSecond,
                                               qint64 burstGapNs = 60'000'000);
