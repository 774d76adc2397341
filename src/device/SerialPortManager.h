#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class SerialPort;
class SleepSignalWatcher;
class UdevMonitor;

// The one process-wide list of the serial devices present, in the order they were found: devices that
// appear later are appended, devices that go away are removed. Made on first use (an enumeration plus a
// udev monitor of the `tty` subsystem) and kept current on the main thread.
//
// The list holds the port objects of the devices present; portForPath gives back the same object for a
// path while anything holds it. Open ports are closed when the computer goes to sleep and reopened when
// it wakes; when the application quits, every listed port gets its removal handling.
class SerialPortManager : public QObject {
    Q_OBJECT

public:
    // Made on first use; needs the application object, which owns it.
    static SerialPortManager &shared();

    // The paths of the devices present, in list order.
    QStringList devicePaths();
    // The port object of a listed path; none for a path that is not in the list.
    std::shared_ptr<SerialPort> portForPath(const QString &path);

    // For the demo and the tests: the list becomes exactly these paths (pseudo-terminals, links to
    // them, a real device) and the udev monitor is no longer used; arrivals and removals are then
    // announced by hand. Paths dropped from the list get no removal handling.
    void useGivenDevices(const QStringList &paths);
    // Appends the path (if not yet listed) and posts portsConnected.
    void announceArrival(const QString &path);
    // The removal handling of the listed port of that path (see SerialPort::handleRemoval).
    void announceRemoval(const QString &path);

    // Watches logind's PrepareForSleep and PrepareForShutdown on this bus instead of the system bus.
    void watchSleepOn(const QDBusConnection &bus);

public Q_SLOTS:
    void prepareForSleep(bool goingToSleep);
    // Run when the application is about to quit: the removal handling of every listed port, then the
    // list is emptied.
    void removeAllPorts();

public:
    // The ports were removed because the application quits (until useGivenDevices starts a list afresh).
    bool programIsEnding() const { return ending; }

Q_SIGNALS:
    // Posted on the main thread each time serial devices have appeared.
    void portsConnected();
    // A device was added to or taken off the list, or a port object was opened or closed or failed to
    // open (sleep and wake included). Emitted as it happens, on the main thread.
    void devicesChanged();
    // logind is about to shut the computer down or restart it: the program ends, as at the desktop
    // session's end.
    void shutdownIsComing();

private:
    explicit SerialPortManager(QObject *parent);

    void makeListOnFirstUse();
    void appendNewlyEnumeratedDevices();
    bool append(const QString &path);
    std::shared_ptr<SerialPort> portObjectFor(const QString &path);
    void dropFromList(const SerialPort *port);
    qsizetype indexOf(const QString &path) const;
    void postPortsConnected();

    QList<std::shared_ptr<SerialPort>> listedPorts;
    QHash<QString, std::weak_ptr<SerialPort>> portsByPath;
    std::vector<std::weak_ptr<SerialPort>> closedForSleep;
    UdevMonitor *udevMonitor = nullptr;
    SleepSignalWatcher *sleepWatcher = nullptr;
    bool listMade = false;
    bool ending = false;
};
