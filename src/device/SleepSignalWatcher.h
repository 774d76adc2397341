#pragma once

#include <QDBusConnection>
#include <QObject>

// logind's PrepareForSleep(bool) on a bus (the system bus in the application; a private bus in tests):
// true just before the computer sleeps, false when it has woken; and its PrepareForShutdown(bool): true
// just before the computer shuts down or restarts, false when that was cancelled.
class SleepSignalWatcher : public QObject {
    Q_OBJECT

public:
    explicit SleepSignalWatcher(QObject *parent = nullptr);

    // Stops watching the previous bus. False when the bus is not connected.
    bool watch(const QDBusConnection &bus);

Q_SIGNALS:
    void prepareForSleep(bool goingToSleep);
    void prepareForShutdown(bool shuttingDown);

private Q_SLOTS:
    void receivePrepareForSleep(bool goingToSleep);
    void receivePrepareForShutdown(bool shuttingDown);

private:
    void stopWatching();

    QDBusConnection watchedBus;
    bool watching = false;
};
