/*
 * Takes logind's inhibitor locks over D-Bus without blocking. A hold sends two Inhibit calls, and
 * each reply stores its file descriptor in the member chosen for it; letting go empties both
 * members. Replies can come late, so the wanted flag and the hold counter together decide whether
 * one still counts.
 */
#include "SleepInhibition.h"

#include "DeviceLog.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <optional>

namespace {
const QString loginService = QStringLiteral("org.freedesktop.login1");
const QString loginPath = QStringLiteral("/org/freedesktop/login1");
const QString loginManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");

// One setting shared by all objects in the process; while it is empty, logindBus uses the system
// bus.
std::optional<QDBusConnection> &givenBus() {
    static std::optional<QDBusConnection> bus;
    return bus;
}

QDBusConnection logindBus() {
    return givenBus() ? *givenBus() : QDBusConnection::systemBus();
}
} // namespace

SleepInhibition::SleepInhibition(QObject *parent)
    : QObject(parent) {}

SleepInhibition::~SleepInhibition() = default;

void SleepInhibition::useBus(const QDBusConnection &bus) {
    givenBus() = bus;
}

void SleepInhibition::hold(const QString &who, const QString &why) {
    if (wanted)
        return;
    wanted = true;
    // Take hold, letGo, hold: the counter is now 2 and wanted is true again, so only the number
    // tells a late reply to hold 1 from a current one.
    ++holding;
    // Stored before asking, since ask reads both texts from the members.
    lockWho = who;
    lockWhy = why;
    ask(QStringLiteral("sleep:idle"), QStringLiteral("block"), &SleepInhibition::sleepAndIdleLock);
    ask(QStringLiteral("shutdown"), QStringLiteral("delay"), &SleepInhibition::shutdownLock);
}

void SleepInhibition::letGo() {
    // A reply still under way finds this false and is not stored.
    wanted = false;
    sleepAndIdleLock = QDBusUnixFileDescriptor();
    shutdownLock = QDBusUnixFileDescriptor();
}

int SleepInhibition::locksHeld() const {
    return int(sleepAndIdleLock.isValid()) + int(shutdownLock.isValid());
}

// The reply is awaited by the application, not by this object: a lock that comes after this object has
// gone is let go of with the reply, instead of staying with the connection.
void SleepInhibition::ask(const QString &what, const QString &mode,
                          QDBusUnixFileDescriptor SleepInhibition::*lock) {
    const QDBusConnection bus = logindBus();
    // Without a bus the lock stays invalid, while isHeld() still reports true.
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(loginService, loginPath, loginManagerInterface,
                                                       QStringLiteral("Inhibit"));
    // Inhibit takes its arguments in this order: what, who, why, mode.
    call << what << lockWho << lockWhy << mode;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), QCoreApplication::instance());
    // Turns null if this object is destroyed first, which the handler checks before touching any
    // member.
    const QPointer<SleepInhibition> self(this);
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
            [self, watcher, lock, forHold = holding, what] {
                // Deferred, because the watcher is still emitting the signal that runs this
                // handler.
                watcher->deleteLater();
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
                if (reply.isError()) {
                    qCInfo(deviceLog).noquote()
                        << "No" << what << "inhibitor lock from logind:" << reply.error().message();
                    return;
                }
                // The work ended meanwhile: the descriptor goes with the reply, and the lock with it.
                if (!self || !self->wanted || forHold != self->holding)
                    return;
                (*self).*lock = reply.value();
            });
}
