#include "WifiScan.h"

#include "AnswerDecoding.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QList>
#include <QVariant>

namespace {
const QString service = QStringLiteral("org.freedesktop.NetworkManager");
const QString managerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString managerInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString deviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString wirelessInterface = QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless");
const QString accessPointInterface = QStringLiteral("org.freedesktop.NetworkManager.AccessPoint");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// NM_DEVICE_TYPE_WIFI
constexpr uint wifiDeviceType = 2;

QString &chosenConnectionName() {
    static QString name;
    return name;
}

std::optional<QList<QVariant>> callNetworkManager(const QDBusConnection &bus, const QString &path,
                                                  const QString &interface, const QString &method,
                                                  const QVariantList &arguments,
                                                  const QDeadlineTimer &deadline) {
    const qint64 remaining = deadline.remainingTime();
    if (remaining <= 0)
        return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = bus.call(call, QDBus::Block, int(remaining));
    if (reply.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    return reply.arguments();
}

std::optional<QList<QDBusObjectPath>> objectPaths(const std::optional<QList<QVariant>> &arguments) {
    if (!arguments || arguments->size() != 1 || !arguments->at(0).canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = arguments->at(0).value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("ao"))
        return std::nullopt;
    return qdbus_cast<QList<QDBusObjectPath>>(argument);
}

std::optional<QVariant> property(const QDBusConnection &bus, const QString &path, const QString &interface,
                                 const QString &name, const QDeadlineTimer &deadline) {
    const std::optional<QList<QVariant>> arguments = callNetworkManager(
        bus, path, propertiesInterface, QStringLiteral("Get"), {interface, name}, deadline);
    if (!arguments || arguments->size() != 1 || !arguments->at(0).canConvert<QDBusVariant>())
        return std::nullopt;
    return arguments->at(0).value<QDBusVariant>().variant();
}

std::optional<QDBusObjectPath> firstWirelessDevice(const QDBusConnection &bus,
                                                   const QDeadlineTimer &deadline) {
    const std::optional<QList<QDBusObjectPath>> devices = objectPaths(
        callNetworkManager(bus, managerPath, managerInterface, QStringLiteral("GetDevices"), {}, deadline));
    if (!devices)
        return std::nullopt;
    for (const QDBusObjectPath &device : *devices) {
        const std::optional<QVariant> type =
            property(bus, device.path(), deviceInterface, QStringLiteral("DeviceType"), deadline);
        if (!type)
            return std::nullopt;
        if (type->typeId() == QMetaType::UInt && type->toUInt() == wifiDeviceType)
            return device;
    }
    return std::nullopt;
}
} // namespace

std::optional<QStringList> WifiScan::networkNamesOn(const QDBusConnection &bus,
                                                    std::chrono::milliseconds deadlineAfter) {
    if (!bus.isConnected())
        return std::nullopt;
    const QDeadlineTimer deadline(deadlineAfter);
    const std::optional<QDBusObjectPath> device = firstWirelessDevice(bus, deadline);
    if (!device)
        return std::nullopt;
    const std::optional<QList<QDBusObjectPath>> accessPoints = objectPaths(callNetworkManager(
        bus, device->path(), wirelessInterface, QStringLiteral("GetAllAccessPoints"), {}, deadline));
    if (!accessPoints)
        return std::nullopt;

    QStringList names;
    for (const QDBusObjectPath &accessPoint : *accessPoints) {
        const std::optional<QVariant> ssid =
            property(bus, accessPoint.path(), accessPointInterface, QStringLiteral("Ssid"), deadline);
        if (!ssid) {
            // An access point that went away since the list was read is simply not there any more.
            if (deadline.hasExpired())
                return std::nullopt;
            continue;
        }
        if (ssid->typeId() != QMetaType::QByteArray)
            continue;
        const QString name = AnswerDecoding::decodeUtf8(ssid->toByteArray());
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

std::optional<QStringList> WifiScan::networkNames() {
    const QString &name = chosenConnectionName();
    if (name.isEmpty())
        return networkNamesOn(QDBusConnection::systemBus());
    return networkNamesOn(QDBusConnection(name));
}

void WifiScan::useBusConnection(const QString &connectionName) {
    chosenConnectionName() = connectionName;
}
