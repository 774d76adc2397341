#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A 10 ms timer on the main thread's event loop that notes how late it fires: the longest time the loop
// was kept from its timers (and so from painting and input) while it was running.
class MainThreadStallWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int intervalMs = 10;

    MainThreadStallWatch();

    void start();
    // The worst lateness since start(), in milliseconds, counting the time up to this call.
    double stop();

private:
    void tick();

    QTimer timer;
    QElapsedTimer sinceTick;
    qint64 worstLatenessNs = 0;
};
