/*
 * Decides which listed serial device the hub is reached through, from a user pick or else a path
 * pattern. A pick is kept as a path for this run and as a stable identity in the settings, so the
 * device is recognised again under another path. Each change of the device list first prunes the
 * cached facts, then drops a vanished pick, then looks for the remembered device, and signals only
 * if the outcome moved.
 */
#include "HubDeviceChoice.h"

#include "DevicePathPattern.h"
#include "SerialPortManager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>

namespace {
QSettings hubDeviceSettings() {
    return {QSettings::NativeFormat, QSettings::UserScope, HubDeviceChoice::settingsOrganization,
            HubDeviceChoice::settingsApplication};
}
} // namespace

// With /dev/ttyS0, /dev/ttyUSB0 and /dev/ttyUSB1 listed on Linux, no pick gives 1, a pick of
// /dev/ttyUSB1 gives 2, and a pick that is not listed falls back to 1. With /dev/ttyS0 alone the
// result is -1.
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
    // The application object owns the instance and deletes it; the QPointer then reads null
    // instead of dangling.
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
    rememberedIdentity = hubDeviceSettings().value(settingsKey).toString();
    adoptRememberedDevice(manager.devicePaths());
    // The starting point for noticeDevicesChanged: without it the first list change would be
    // signalled even if the choice stayed the same.
    lastChosenPath = chosenPath();
}

QString HubDeviceChoice::chosenPath() const {
    const QStringList paths = manager.devicePaths();
    const int index = indexOfChosenDevice(paths, userChosenPath);
    return index < 0 ? QString() : paths.at(index);
}

void HubDeviceChoice::choose(const QString &path) {
    const QString listed = manager.devicePaths().contains(path) ? path : QString();
    if (listed == userChosenPath)
        return;
    // Both fields are set before the signals go out, so a slot that asks for the choice already
    // sees the new one.
    userChosenPath = listed;
    rememberedIdentity =
        listed.isEmpty() ? QString() : SerialDeviceIdentity::stableIdentity(factsOf(listed), listed);
    QSettings settings = hubDeviceSettings();
    if (rememberedIdentity.isEmpty())
        settings.remove(settingsKey);
    else
        settings.setValue(settingsKey, rememberedIdentity);
    lastChosenPath = chosenPath();
    Q_EMIT choiceChanged();
    Q_EMIT picked();
}

SerialDeviceFacts HubDeviceChoice::factsOf(const QString &path) {
    const auto known = factsByPath.constFind(path);
    if (known != factsByPath.constEnd())
        return *known;
    const SerialDeviceFacts facts = SerialDeviceIdentity::factsOf(path);
    // Facts of an unlisted path are returned but not cached, since pruning happens only when the
    // list changes.
    if (manager.devicePaths().contains(path))
        factsByPath.insert(path, facts);
    return facts;
}

// The remembered device becomes the choice again whenever it is listed and no other is picked.
void HubDeviceChoice::adoptRememberedDevice(const QStringList &paths) {
    if (!userChosenPath.isEmpty() || rememberedIdentity.isEmpty())
        return;
    for (const QString &path : paths) {
        if (SerialDeviceIdentity::stableIdentity(factsOf(path), path) == rememberedIdentity) {
            userChosenPath = path;
            return;
        }
    }
}

void HubDeviceChoice::noticeDevicesChanged() {
    const QStringList paths = manager.devicePaths();
    // A device that comes back under a path may be another one: its facts are asked afresh.
    factsByPath.removeIf([&paths](const auto &entry) { return !paths.contains(entry.key()); });
    // Only the path is forgotten; rememberedIdentity stays, which lets adoptRememberedDevice take
    // the device up again when it returns.
    const bool forgotten = !userChosenPath.isEmpty() && !paths.contains(userChosenPath);
    if (forgotten)
        userChosenPath.clear();
    adoptRememberedDevice(paths);
    const QString now = chosenPath();
    if (!forgotten && now == lastChosenPath)
        return;
    lastChosenPath = now;
    Q_EMIT choiceChanged();
}
