#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// The figures every benchmark prints: order statistics of a sample and its ratio to a baseline measured
// in the same run. The machines are shared and noisy, so a figure is always a median with its spread.
namespace BenchStatistics {
// The value below which the given fraction of the sample lies (nearest rank); 0 for an empty sample.
double percentile(std::vector<double> sample, double fraction);
double median(const std::vector<double> &sample);

// "median M (p25 A, p75 B, min C, max D) unit", each with the given number of decimals.
QString summary(const std::vector<double> &sample, const QString &unit, int decimals);

// The monotonic clock every benchmark reads, in nanoseconds since an arbitrary start.
qint64 monotonicNanoseconds();

// "<name>: ratio R (goal at most G: met|missed)".
QString ratioLine(const QString &name, double ours, double baseline, double goal);
} // namespace BenchStatistics
