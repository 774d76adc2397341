#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

// While work that must not be cut runs (a firmware update), logind's inhibitor locks: sleep and idle
// blocked, shutdown delayed (so that the program can still ask before it ends), each under the program's
// name and the reason given. A lock is held as long as its file descriptor is; letting go closes it.
// The calls are asked without waiting; a lock that arrives after the work has ended is let go of at once.
// Without logind (no system bus, no service, a refusal) nothing is held and the work runs as before.
class SleepInhibition : public QObject {
    Q_OBJECT

public:
    explicit SleepInhibition(QObject *parent = nullptr);
    ~SleepInhibition() override;

    // The bus logind is asked on: the system bus unless another is given (a test's private bus).
    static void useBus(const QDBusConnection &bus);

    // Holding again is holding once; a reason is given with the first.
    void hold(const QString &who, const QString &why);
    void letGo();
    bool isHeld() const { return wanted; }
    // The locks logind has handed over and that are held now.
    int locksHeld() const;

private:
    void ask(const QString &what, const QString &mode, QDBusUnixFileDescriptor SleepInhibition::*lock);

    bool wanted = false;
    // Counts the holds, so that a reply for an earlier one is not taken for the current.
    quint64 holding = 0;
    QDBusUnixFileDescriptor sleepAndIdleLock;
    QDBusUnixFileDescriptor shutdownLock;
    QString lockWho;
    QString lockWhy;
};
