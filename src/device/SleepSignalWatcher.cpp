/*
 * Passes two signals of logind's manager object on the bus on to the program as Qt signals.
 * watch() subscribes to them on one bus at a time, and stopWatching() ends those subscriptions
 * with the same arguments that made them.
 */
#include "SleepSignalWatcher.h"

namespace {
const QString loginService = QStringLiteral("org.freedesktop.login1");
const QString loginPath = QStringLiteral("/org/freedesktop/login1");
const QString loginManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString prepareForSleepSignal = QStringLiteral("PrepareForSleep");
const QString prepareForShutdownSignal = QStringLiteral("PrepareForShutdown");
} // namespace

// QDBusConnection has no default constructor, so the member starts from a name; watch() assigns
// the real bus before the member is used.
SleepSignalWatcher::SleepSignalWatcher(QObject *parent)
    : QObject(parent)
    , watchedBus(QString()) {}

bool SleepSignalWatcher::watch(const QDBusConnection &bus) {
    // Must come before watchedBus is overwritten, since disconnecting needs the old bus.
    stopWatching();
    if (!bus.isConnected())
        return false;
    watchedBus = bus;
    watching = watchedBus.connect(loginService, loginPath, loginManagerInterface, prepareForSleepSignal, this,
                                  SLOT(receivePrepareForSleep(bool))) &&
               watchedBus.connect(loginService, loginPath, loginManagerInterface, prepareForShutdownSignal,
                                  this, SLOT(receivePrepareForShutdown(bool)));
    return watching;
}

void SleepSignalWatcher::stopWatching() {
    if (watching) {
        watchedBus.disconnect(loginService, loginPath, loginManagerInterface, prepareForSleepSignal, this,
                              SLOT(receivePrepareForSleep(bool)));
        watchedBus.disconnect(loginService, loginPath, loginManagerInterface, prepareForShutdownSignal, this,
                              SLOT(receivePrepareForShutdown(bool)));
    }
    watching = false;
}

// SLOT() names this method as text, looked up at run time: a rename here must be repeated in
// watch() and stopWatching(), or connecting fails without a compile error.
void SleepSignalWatcher::receivePrepareForSleep(bool goingToSleep) {
    Q_EMIT prepareForSleep(goingToSleep);
}

void SleepSignalWatcher::receivePrepareForShutdown(bool shuttingDown) {
    Q_EMIT prepareForShutdown(shuttingDown);
}
