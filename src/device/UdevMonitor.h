#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// Arrivals and removals of devices of the `tty` subsystem, as udev announces them (after its rules have
// run, so the device's node exists), read on the main thread's event loop.
class UdevMonitor : public QObject {
    Q_OBJECT

public:
    explicit UdevMonitor(QObject *parent = nullptr);
    ~UdevMonitor() override;

    // False when udev cannot be reached (no udev daemon, no netlink socket).
    bool start();

Q_SIGNALS:
    void deviceAdded(const QString &deviceNode);
    void deviceRemoved(const QString &deviceNode);

private:
    void receiveEvents();

    struct udev *context = nullptr;
    struct udev_monitor *monitor = nullptr;
    QSocketNotifier *notifier = nullptr;
};
