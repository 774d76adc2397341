/*
 * Keeps the list of present serial devices and hands out one shared port object per path. Paths
 * found by enumeration, after a udev event, or announced by hand all go through append, which gets
 * the object from portObjectFor. A removal runs the other way: the port's handleRemoval emits
 * removed(), and that signal leads to dropFromList. The list owns its ports, while portsByPath
 * holds weak references, so a port that is off the list but still in use can be found again.
 */
#include "SerialPortManager.h"

#include "DeviceLog.h"
#include "HubTrafficLog.h"
#include "SerialPort.h"
#include "SleepSignalWatcher.h"
#include "UdevMonitor.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSerialPortInfo>

SerialPortManager &SerialPortManager::shared() {
    // The application object owns the manager and deletes it; the QPointer then turns null, so a
    // later application object gets a fresh manager instead of a dangling pointer.
    static QPointer<SerialPortManager> instance;
    if (!instance) {
        Q_ASSERT(QCoreApplication::instance());
        instance = new SerialPortManager(QCoreApplication::instance());
    }
    return *instance;
}

SerialPortManager::SerialPortManager(QObject *parent)
    : QObject(parent)
    , sleepWatcher(new SleepSignalWatcher(this)) {
    connect(sleepWatcher, &SleepSignalWatcher::prepareForSleep, this, &SerialPortManager::prepareForSleep);
    connect(sleepWatcher, &SleepSignalWatcher::prepareForShutdown, this, [this](bool shuttingDown) {
        if (shuttingDown)
            Q_EMIT shutdownIsComing();
    });
    sleepWatcher->watch(QDBusConnection::systemBus());
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &SerialPortManager::removeAllPorts);
}

QStringList SerialPortManager::devicePaths() {
    makeListOnFirstUse();
    QStringList paths;
    for (const auto &port : listedPorts)
        paths.append(port->path());
    return paths;
}

std::shared_ptr<SerialPort> SerialPortManager::portForPath(const QString &path) {
    makeListOnFirstUse();
    const qsizetype index = indexOf(path);
    return index < 0 ? nullptr : listedPorts.at(index);
}

void SerialPortManager::useGivenDevices(const QStringList &paths) {
    // Marking the list as made keeps makeListOnFirstUse from enumerating real devices and starting
    // a monitor later.
    listMade = true;
    ending = false;
    delete udevMonitor;
    udevMonitor = nullptr;
    listedPorts.clear();
    for (const QString &path : paths)
        append(path);
    // append has signalled each path it added; this signal also covers an empty list of paths,
    // where only the clearing changed anything.
    Q_EMIT devicesChanged();
}

void SerialPortManager::announceArrival(const QString &path) {
    makeListOnFirstUse();
    if (append(path))
        postPortsConnected();
}

void SerialPortManager::announceRemoval(const QString &path) {
    const qsizetype index = indexOf(path);
    if (index < 0)
        return;
    // Its removed() signal takes it off the list.
    const std::shared_ptr<SerialPort> port = listedPorts.at(index);
    // The local pointer keeps the port alive here, since dropFromList may release the last other
    // reference while handleRemoval is still running.
    port->handleRemoval();
}

void SerialPortManager::watchSleepOn(const QDBusConnection &bus) {
    sleepWatcher->watch(bus);
}

void SerialPortManager::prepareForSleep(bool goingToSleep) {
    if (goingToSleep) {
        // Walks portsByPath, not the list, so that a port taken off the list but still held and
        // open is closed too.
        for (const auto &entry : std::as_const(portsByPath)) {
            const std::shared_ptr<SerialPort> port = entry.lock();
            if (port && port->isOpen()) {
                port->close();
                closedForSleep.push_back(port);
            }
        }
        return;
    }
    // Taken out before reopening, because open() signals and handlers run inside the loop. A
    // second wake call finds nothing to reopen, and ports released during sleep fail to lock and
    // are skipped.
    const std::vector<std::weak_ptr<SerialPort>> toReopen = std::move(closedForSleep);
    closedForSleep.clear();
    for (const auto &entry : toReopen) {
        if (const std::shared_ptr<SerialPort> port = entry.lock())
            port->open();
    }
}

void SerialPortManager::removeAllPorts() {
    // Set before the removals, so that handlers of removed() already see programIsEnding() as
    // true.
    ending = true;
    // A copy is walked because each removal takes its port out of listedPorts.
    const QList<std::shared_ptr<SerialPort>> ports = listedPorts;
    for (const auto &port : ports)
        port->handleRemoval();
    listedPorts.clear();
    Q_EMIT devicesChanged();
}

void SerialPortManager::makeListOnFirstUse() {
    if (listMade)
        return;
    // Set before the work: append emits devicesChanged, and a handler that asks for devicePaths
    // would otherwise start the enumeration again.
    listMade = true;
    // Watch before enumerating, so that nothing plugged in between is missed.
    udevMonitor = new UdevMonitor(this);
    if (udevMonitor->start()) {
        connect(udevMonitor, &UdevMonitor::deviceAdded, this,
                &SerialPortManager::appendNewlyEnumeratedDevices);
        connect(udevMonitor, &UdevMonitor::deviceRemoved, this, &SerialPortManager::announceRemoval);
    } else {
        qCWarning(deviceLog) << "No udev monitor: serial devices plugged in later will not be seen";
    }
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        append(info.systemLocation());
}

// The enumeration decides what counts as a serial device (it leaves out consoles, pseudo-terminals and
// legacy ports with no hardware behind them); udev's event only says that something changed.
void SerialPortManager::appendNewlyEnumeratedDevices() {
    bool appeared = false;
    // append stands left of the || so that it runs for each device. With two new devices and the
    // operands swapped, the first would set appeared and the second would never be added.
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        appeared = append(info.systemLocation()) || appeared;
    if (appeared)
        postPortsConnected();
}

bool SerialPortManager::append(const QString &path) {
    if (indexOf(path) >= 0)
        return false;
    listedPorts.append(portObjectFor(path));
    Q_EMIT devicesChanged();
    return true;
}

// A device that comes back while something still holds its port gets that same object, with its
// connections already in place; connecting again would log each chunk twice.
std::shared_ptr<SerialPort> SerialPortManager::portObjectFor(const QString &path) {
    if (std::shared_ptr<SerialPort> existing = portsByPath.value(path).lock())
        return existing;
    // Entries of ports that are gone are swept only here, when a new object is needed, which keeps
    // the hash from growing with every path ever seen.
    for (auto entry = portsByPath.begin(); entry != portsByPath.end();)
        entry = entry->expired() ? portsByPath.erase(entry) : std::next(entry);

    auto port = std::make_shared<SerialPort>(path);
    // The raw pointer is only compared. Capturing the shared pointer would make the port's own
    // connection keep it alive for good.
    connect(port.get(), &SerialPort::removed, this, [this, raw = port.get()] { dropFromList(raw); });
    connect(port.get(), &SerialPort::openStateChanged, this, &SerialPortManager::devicesChanged);
    HubTrafficLog &traffic = HubTrafficLog::shared();
    connect(port.get(), &SerialPort::chunkWritten, &traffic, &HubTrafficLog::addSent);
    connect(port.get(), &SerialPort::chunkRead, &traffic, &HubTrafficLog::addReceived);
    portsByPath.insert(path, port);
    return port;
}

// A port that is no longer listed, for instance after useGivenDevices, removes nothing and so
// signals nothing.
void SerialPortManager::dropFromList(const SerialPort *port) {
    if (listedPorts.removeIf(
            [port](const std::shared_ptr<SerialPort> &listed) { return listed.get() == port; }))
        Q_EMIT devicesChanged();
}

qsizetype SerialPortManager::indexOf(const QString &path) const {
    for (qsizetype index = 0; index < listedPorts.size(); ++index) {
        if (listedPorts.at(index)->path() == path)
            return index;
    }
    return -1;
}

// Queued, so receivers run from the event loop after the caller has finished changing the list.
void SerialPortManager::postPortsConnected() {
    QMetaObject::invokeMethod(this, &SerialPortManager::portsConnected, Qt::QueuedConnection);
}
