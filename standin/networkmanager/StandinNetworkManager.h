#pragma once

#include <QByteArray>
#include <QDBusVirtualObject>
#include <QList>
#include <QString>
#include <QtGlobal>

// One access point the stand-in lists: its SSID bytes (any, empty for a hidden network), its signal
// strength in percent, its Flags, WpaFlags and RsnFlags as NetworkManager reports them, and the wireless
// device (1 for the first) that sees it.
struct StandinAccessPoint {
    QByteArray ssid;
    quint8 strength = 50;
    quint32 flags = 0;
    quint32 wpaFlags = 0;
    quint32 rsnFlags = 0;
    int device = 1;
};

// The part of NetworkManager's D-Bus interface that a Wi-Fi scan reads, over a fixed set of access
// points: the device list (a wired device first, then the wireless devices), each device's type, each
// wireless device's access points, and each access point's SSID, strength and flags, one by one (Get)
// or all at once (GetAll). Access points are listed in the order given, duplicates, nameless and
// non-UTF-8 ones included.
//
// Serve it with QDBusConnection::registerVirtualObject(rootPath, &object, QDBusConnection::SubPath) and
// take the name `serviceName` on the same connection.
class StandinNetworkManager : public QDBusVirtualObject {
    Q_OBJECT

public:
    static inline const QString serviceName = QStringLiteral("org.freedesktop.NetworkManager");
    static inline const QString rootPath = QStringLiteral("/org/freedesktop/NetworkManager");

    StandinNetworkManager(QList<StandinAccessPoint> accessPoints, int wirelessDevices,
                          QObject *parent = nullptr);

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;

private:
    QDBusMessage answer(const QDBusMessage &message) const;
    QDBusMessage propertyAnswer(const QDBusMessage &message) const;
    QDBusMessage allPropertiesAnswer(const QDBusMessage &message) const;
    // The wireless device (1 for the first) at that path, or 0.
    int wirelessDeviceAt(const QString &path) const;
    // The index of the access point at that path, or -1.
    qsizetype accessPointAt(const QString &path) const;

    QList<StandinAccessPoint> accessPoints;
    int wirelessDeviceCount;
};
