/*
 * Reduces samples to printable figures and supplies the clock reading. The median and each figure
 * in the summary except the count come from percentile, which sorts its own copy, so callers'
 * samples keep their order.
 */
#include "BenchStatistics.h"

#include <algorithm>
#include <chrono>
#include <cmath>

double BenchStatistics::percentile(std::vector<double> sample, double fraction) {
    if (sample.empty())
        return 0;
    std::sort(sample.begin(), sample.end());
    // Nearest rank, counted from 1: for 5 values and 0.25, ceil(1.25) = 2 picks the second
    // smallest. With 4 values the median is the second, not a mean of the middle two.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * double(sample.size())));
    // Fraction 0 gives rank 0, which the clamp lifts to 1, the minimum; without it the index would
    // wrap around.
    return sample[std::clamp<std::size_t>(rank, 1, sample.size()) - 1];
}

double BenchStatistics::median(const std::vector<double> &sample) {
    return percentile(sample, 0.5);
}

QString BenchStatistics::summary(const std::vector<double> &sample, const QString &unit, int decimals) {
    const auto figure = [decimals](double value) { return QString::number(value, 'f', decimals); };
    return QStringLiteral("median %1 (p25 %2, p75 %3, min %4, max %5, n %6) %7")
        .arg(figure(median(sample)), figure(percentile(sample, 0.25)), figure(percentile(sample, 0.75)),
             figure(percentile(sample, 0.0)), figure(percentile(sample, 1.0)), QString::number(sample.size()),
             unit);
}

QString BenchStatistics::ratioLine(const QString &name, double ours, double baseline, double goal) {
    const double ratio = baseline > 0 ? ours / baseline : 0;
    return QStringLiteral("%1: ratio %2 (goal at most %3: %4)")
        .arg(name, QString::number(ratio, 'f', 3), QString::number(goal, 'f', 2),
             ratio <= goal ? QStringLiteral("met") : QStringLiteral("missed"));
}

qint64 BenchStatistics::monotonicNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
