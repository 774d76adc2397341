#include "StandinNetworkManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariant>

namespace {
const QString managerInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString deviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString wirelessInterface = QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless");
const QString accessPointInterface = QStringLiteral("org.freedesktop.NetworkManager.AccessPoint");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString wiredDevicePath = StandinNetworkManager::rootPath + QStringLiteral("/Devices/1");
const QString accessPointPrefix = StandinNetworkManager::rootPath + QStringLiteral("/AccessPoint/");
// NM_DEVICE_TYPE_ETHERNET and NM_DEVICE_TYPE_WIFI
constexpr uint ethernetType = 1;
constexpr uint wifiType = 2;

QDBusMessage unknownProperty(const QDBusMessage &message) {
    return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                    QStringLiteral("No such property"));
}

QVariant objectPathList(const QStringList &paths) {
    QList<QDBusObjectPath> list;
    for (const QString &path : paths)
        list.append(QDBusObjectPath(path));
    return QVariant::fromValue(list);
}
} // namespace

StandinNetworkManager::StandinNetworkManager(QList<QByteArray> ssids, bool withWirelessDevice,
                                             QObject *parent)
    : QDBusVirtualObject(parent)
    , accessPointSsids(std::move(ssids))
    , hasWirelessDevice(withWirelessDevice) {}

QString StandinNetworkManager::wirelessDevicePath() const {
    return hasWirelessDevice ? rootPath + QStringLiteral("/Devices/2") : QString();
}

bool StandinNetworkManager::handleMessage(const QDBusMessage &message, const QDBusConnection &connection) {
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    const QDBusMessage reply = answer(message);
    if (reply.type() == QDBusMessage::InvalidMessage)
        return false;
    return connection.send(reply);
}

QDBusMessage StandinNetworkManager::answer(const QDBusMessage &message) const {
    const QString path = message.path();
    const QString member = message.member();
    if (message.interface() == propertiesInterface && member == QLatin1String("Get"))
        return propertyAnswer(message);
    if (path == rootPath &&
        (member == QLatin1String("GetDevices") || member == QLatin1String("GetAllDevices"))) {
        QStringList devices{wiredDevicePath};
        if (hasWirelessDevice)
            devices.append(wirelessDevicePath());
        return message.createReply(objectPathList(devices));
    }
    if (hasWirelessDevice && path == wirelessDevicePath() &&
        (member == QLatin1String("GetAccessPoints") || member == QLatin1String("GetAllAccessPoints"))) {
        QStringList accessPoints;
        for (qsizetype index = 0; index < accessPointSsids.size(); ++index)
            accessPoints.append(accessPointPrefix + QString::number(index + 1));
        return message.createReply(objectPathList(accessPoints));
    }
    return QDBusMessage();
}

QDBusMessage StandinNetworkManager::propertyAnswer(const QDBusMessage &message) const {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() != 2)
        return unknownProperty(message);
    const QString interface = arguments.at(0).toString();
    const QString name = arguments.at(1).toString();
    const QString path = message.path();
    const auto reply = [&message](const QVariant &value) {
        return message.createReply(QVariant::fromValue(QDBusVariant(value)));
    };

    if ((path == wiredDevicePath || path == wirelessDevicePath()) && interface == deviceInterface &&
        name == QLatin1String("DeviceType"))
        return reply(QVariant::fromValue(path == wiredDevicePath ? ethernetType : wifiType));
    if (path.startsWith(accessPointPrefix) && interface == accessPointInterface &&
        name == QLatin1String("Ssid")) {
        bool isNumber = false;
        const qsizetype index = path.mid(accessPointPrefix.size()).toLongLong(&isNumber) - 1;
        if (isNumber && index >= 0 && index < accessPointSsids.size())
            return reply(QVariant::fromValue(accessPointSsids.at(index)));
    }
    return unknownProperty(message);
}

QString StandinNetworkManager::introspect(const QString & /*path*/) const {
    return QString();
}
