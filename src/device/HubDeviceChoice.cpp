#include "HubDeviceChoice.h"

#include "DevicePathPattern.h"
#include "SerialPortManager.h"

#include <QCoreApplication>
#include <QPointer>

int indexOfChosenDevice(const QStringList &devicePaths, const QString &userChoice) {
    if (!userChoice.isEmpty()) {
        const qsizetype chosen = devicePaths.indexOf(userChoice);
        if (chosen >= 0)
            return int(chosen);
    }
    for (qsizetype index = 0; index < devicePaths.size(); ++index) {
        if (devicePaths.at(index).contains(hubAdapterPathPattern, Qt::CaseSensitive))
            return int(index);
    }
    return -1;
}

HubDeviceChoice &HubDeviceChoice::shared() {
    static QPointer<HubDeviceChoice> instance;
    if (!instance) {
        Q_ASSERT(QCoreApplication::instance());
        instance = new HubDeviceChoice(SerialPortManager::shared(), QCoreApplication::instance());
    }
    return *instance;
}

HubDeviceChoice::HubDeviceChoice(SerialPortManager &manager, QObject *parent)
    : QObject(parent)
    , manager(manager) {
    connect(&manager, &SerialPortManager::devicesChanged, this, &HubDeviceChoice::noticeDevicesChanged);
}

QString HubDeviceChoice::chosenPath() const {
    const QStringList paths = manager.devicePaths();
    const int index = indexOfChosenDevice(paths, userChosenPath);
    return index < 0 ? QString() : paths.at(index);
}

int HubDeviceChoice::chosenIndex() const {
    return indexOfChosenDevice(manager.devicePaths(), userChosenPath);
}

void HubDeviceChoice::choose(const QString &path) {
    const QString listed = manager.devicePaths().contains(path) ? path : QString();
    if (listed == userChosenPath)
        return;
    userChosenPath = listed;
    lastChosenPath = chosenPath();
    Q_EMIT choiceChanged();
}

void HubDeviceChoice::noticeDevicesChanged() {
    const bool forgotten = !userChosenPath.isEmpty() && !manager.devicePaths().contains(userChosenPath);
    if (forgotten)
        userChosenPath.clear();
    const QString now = chosenPath();
    if (!forgotten && now == lastChosenPath)
        return;
    lastChosenPath = now;
    Q_EMIT choiceChanged();
}
