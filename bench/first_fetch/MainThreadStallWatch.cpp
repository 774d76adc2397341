/*
 * Measures event loop stalls by timing the gap between ticks and keeping the largest excess over
 * the interval.
 */
#include "MainThreadStallWatch.h"

#include <algorithm>

MainThreadStallWatch::MainThreadStallWatch() {
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(intervalMs);
    connect(&timer, &QTimer::timeout, this, &MainThreadStallWatch::tick);
}

void MainThreadStallWatch::start() {
    worstLatenessNs = 0;
    sinceTick.start();
    timer.start();
}

double MainThreadStallWatch::stop() {
    // Counts a stall still in progress, whose timeout has not been delivered yet.
    tick();
    timer.stop();
    return double(worstLatenessNs) / 1e6;
}

void MainThreadStallWatch::tick() {
    // A gap of 37 ms is 27 ms late.
    const qint64 lateness = sinceTick.nsecsElapsed() - qint64(intervalMs) * 1000000;
    worstLatenessNs = std::max(worstLatenessNs, lateness);
    sinceTick.start();
}
