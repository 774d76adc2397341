/*
 * Answers D-Bus method calls from a list of access points and a device count that stay as the
 * constructor got them. handleMessage passes each method call to answer, which picks a property
 * reader or builds a list of object paths; an invalid message coming back means that the call is
 * not served here. No object is registered per device or access point: the number ending a path is
 * turned back into a device or list index, so the paths handed out and the lookups must keep the
 * same numbering.
 */
#include "StandinNetworkManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariant>
#include <QVariantMap>

namespace {
const QString managerInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString deviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString wirelessInterface = QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless");
const QString accessPointInterface = QStringLiteral("org.freedesktop.NetworkManager.AccessPoint");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// rootPath is defined in the header included above, so it is initialised before the strings built
// from it here.
const QString devicePrefix = StandinNetworkManager::rootPath + QStringLiteral("/Devices/");
const QString wiredDevicePath = devicePrefix + QStringLiteral("1");
const QString accessPointPrefix = StandinNetworkManager::rootPath + QStringLiteral("/AccessPoint/");
// NM_DEVICE_TYPE_ETHERNET and NM_DEVICE_TYPE_WIFI
constexpr uint ethernetType = 1;
constexpr uint wifiType = 2;

QDBusMessage unknownProperty(const QDBusMessage &message) {
    return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                    QStringLiteral("No such property"));
}

// The list has to hold QDBusObjectPath, not QString, to go out as an array of object paths. An
// empty list keeps that type.
QVariant objectPathList(const QStringList &paths) {
    QList<QDBusObjectPath> list;
    for (const QString &path : paths)
        list.append(QDBusObjectPath(path));
    return QVariant::fromValue(list);
}

// Wireless device n (from 1) follows the wired device.
QString wirelessDevicePath(int device) {
    // Wireless device 1 is at .../Devices/2, as the wired one holds number 1. wirelessDeviceAt
    // undoes this shift.
    return devicePrefix + QString::number(device + 1);
}

// A number at the end of a path after the prefix, or -1.
qsizetype numberAfter(const QString &path, const QString &prefix) {
    // The whole rest of the path must be a number: .../AccessPoint/3 gives 3, .../AccessPoint/3/x
    // gives -1. The range is left to the callers.
    if (!path.startsWith(prefix))
        return -1;
    bool isNumber = false;
    const qsizetype number = path.mid(prefix.size()).toLongLong(&isNumber);
    return isNumber ? number : -1;
}

// The C++ types decide the D-Bus types: a byte array for Ssid, a byte for Strength and unsigned
// 32-bit numbers for the flags. A plain int here would change what a client receives.
QVariantMap accessPointProperties(const StandinAccessPoint &accessPoint) {
    return {
        {QStringLiteral("Ssid"), QVariant::fromValue(accessPoint.ssid)},
        {QStringLiteral("Strength"), QVariant::fromValue(uchar(accessPoint.strength))},
        {QStringLiteral("Flags"), QVariant::fromValue(uint(accessPoint.flags))},
        {QStringLiteral("WpaFlags"), QVariant::fromValue(uint(accessPoint.wpaFlags))},
        {QStringLiteral("RsnFlags"), QVariant::fromValue(uint(accessPoint.rsnFlags))},
    };
}
} // namespace

StandinNetworkManager::StandinNetworkManager(QList<StandinAccessPoint> points, int wirelessDevices,
                                             QObject *parent)
    : QDBusVirtualObject(parent)
    , accessPoints(std::move(points))
    , wirelessDeviceCount(wirelessDevices) {}

int StandinNetworkManager::wirelessDeviceAt(const QString &path) const {
    const qsizetype number = numberAfter(path, devicePrefix);
    // With two wireless devices, numbers 2 and 3 give devices 1 and 2; the wired 1, a number 4 and
    // the -1 of a foreign path all give 0.
    return number >= 2 && number <= wirelessDeviceCount + 1 ? int(number - 1) : 0;
}

qsizetype StandinNetworkManager::accessPointAt(const QString &path) const {
    // Paths count from 1 and the list from 0. A path that does not match becomes -2 here, which
    // the range check turns into -1.
    const qsizetype index = numberAfter(path, accessPointPrefix) - 1;
    return index >= 0 && index < accessPoints.size() ? index : -1;
}

bool StandinNetworkManager::handleMessage(const QDBusMessage &message, const QDBusConnection &connection) {
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    const QDBusMessage reply = answer(message);
    // A default-constructed message has this type; returning false hands the call back to QtDBus
    // as not handled.
    if (reply.type() == QDBusMessage::InvalidMessage)
        return false;
    return connection.send(reply);
}

QDBusMessage StandinNetworkManager::answer(const QDBusMessage &message) const {
    const QString path = message.path();
    const QString member = message.member();
    if (message.interface() == propertiesInterface && member == QLatin1String("Get"))
        return propertyAnswer(message);
    if (message.interface() == propertiesInterface && member == QLatin1String("GetAll"))
        return allPropertiesAnswer(message);
    // The list calls are matched by path and member name, whatever interface the call names.
    if (path == rootPath &&
        (member == QLatin1String("GetDevices") || member == QLatin1String("GetAllDevices"))) {
        QStringList devices{wiredDevicePath};
        for (int device = 1; device <= wirelessDeviceCount; ++device)
            devices.append(wirelessDevicePath(device));
        return message.createReply(objectPathList(devices));
    }
    // 0 for the wired device and unknown paths, which therefore fall through to the invalid
    // message at the end.
    const int device = wirelessDeviceAt(path);
    if (device > 0 &&
        (member == QLatin1String("GetAccessPoints") || member == QLatin1String("GetAllAccessPoints"))) {
        QStringList seen;
        // The number in a path is the position in the whole list, not among one device's access
        // points, so that accessPointAt can find it again. If three points are seen by devices 1,
        // 2 and 1, device 1 lists numbers 1 and 3.
        for (qsizetype index = 0; index < accessPoints.size(); ++index) {
            if (accessPoints.at(index).device == device)
                seen.append(accessPointPrefix + QString::number(index + 1));
        }
        return message.createReply(objectPathList(seen));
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
    // Get returns a variant, so the value is wrapped in QDBusVariant; otherwise it would be sent
    // as its bare type.
    const auto reply = [&message](const QVariant &value) {
        return message.createReply(QVariant::fromValue(QDBusVariant(value)));
    };

    if ((path == wiredDevicePath || wirelessDeviceAt(path) > 0) && interface == deviceInterface &&
        name == QLatin1String("DeviceType"))
        return reply(QVariant::fromValue(path == wiredDevicePath ? ethernetType : wifiType));
    // Reads the same map as GetAll, so both give the same values. An unknown name or a wrong
    // interface ends in the error reply.
    const qsizetype index = accessPointAt(path);
    if (index >= 0 && interface == accessPointInterface) {
        const QVariantMap properties = accessPointProperties(accessPoints.at(index));
        if (properties.contains(name))
            return reply(properties.value(name));
    }
    return unknownProperty(message);
}

// Serves access points only; a device path gets the error reply. The map goes out as names with
// variants, so its values need no wrapping of their own.
QDBusMessage StandinNetworkManager::allPropertiesAnswer(const QDBusMessage &message) const {
    const QList<QVariant> arguments = message.arguments();
    const qsizetype index = accessPointAt(message.path());
    if (arguments.size() != 1 || arguments.at(0).toString() != accessPointInterface || index < 0)
        return unknownProperty(message);
    return message.createReply(QVariant::fromValue(accessPointProperties(accessPoints.at(index))));
}

QString StandinNetworkManager::introspect(const QString & /*path*/) const {
    return QString();
}
