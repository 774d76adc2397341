/*
 * Turns udev's messages about tty devices into Qt signals. start() builds the context, the monitor
 * and a socket notifier in that order, and receiveEvents then runs when the socket becomes
 * readable.
 */
#include "UdevMonitor.h"

#include <QSocketNotifier>
#include <cstring>
#include <libudev.h>

UdevMonitor::UdevMonitor(QObject *parent)
    : QObject(parent) {}

UdevMonitor::~UdevMonitor() {
    // Deleted before the monitor, whose release closes the descriptor the notifier watches; left
    // to the QObject base, it would go too late.
    delete notifier;
    if (monitor)
        udev_monitor_unref(monitor);
    if (context)
        udev_unref(context);
}

bool UdevMonitor::start() {
    if (monitor)
        return true;
    context = udev_new();
    if (!context)
        return false;
    monitor = udev_monitor_new_from_netlink(context, "udev");
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor) < 0) {
        if (monitor)
            udev_monitor_unref(monitor);
        // Both pointers go back to null so that a later start() tries afresh instead of returning
        // true at the top.
        monitor = nullptr;
        udev_unref(context);
        context = nullptr;
        return false;
    }
    notifier = new QSocketNotifier(udev_monitor_get_fd(monitor), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &UdevMonitor::receiveEvents);
    return true;
}

void UdevMonitor::receiveEvents() {
    // The monitor's socket is non-blocking: read every queued event, then return to the loop.
    while (struct udev_device *device = udev_monitor_receive_device(monitor)) {
        const char *action = udev_device_get_action(device);
        const char *node = udev_device_get_devnode(device);
        // Actions other than these two, such as "change", are passed over, as are devices without
        // a node.
        if (action && node) {
            const QString deviceNode = QString::fromLocal8Bit(node);
            if (std::strcmp(action, "add") == 0)
                Q_EMIT deviceAdded(deviceNode);
            else if (std::strcmp(action, "remove") == 0)
                Q_EMIT deviceRemoved(deviceNode);
        }
        udev_device_unref(device);
    }
}
