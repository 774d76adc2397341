#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// A write of the application to the serial line as the hub traffic log saw it: when it was logged, and
// how many bytes it held (a firmware line is logged once, after its characters' writes, which take far
// less than a character's time on the line).
struct TimedWrite {
    qint64 ns;
    qsizetype bytes;
};

// The quiet a serial line would give between lines that an application writes in bursts, taken from the
// times of its writes as if the line started sending a write's bytes at its time: writes closer together
// than burstGap (far below the pause between lines, far above a busy machine's hiccup within a line) are
// one line, and a line ends when its bytes have gone at charactersPerSecond. One entry per line after the
// second: the first line also holds the writes before it, so the quiet after it is left out. Writes of no
// bytes (what the log received) are left out.
std::vector<double> quietsBetweenWriteBurstsMs(const std::vector<TimedWrite> &writes, int charactersPerSecond,
                                               qint64 burstGapNs = 60'000'000);

// The bytes that a hub traffic log line ("HH:mm:ss.zzz sent TEXT", every \xNN one byte) says were
// written; 0 for a line of what was received.
qsizetype bytesSentInTrafficLine(const QString &line);
