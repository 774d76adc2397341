#pragma once

#include <QByteArray>
#include <QDBusVirtualObject>
#include <QList>
#include <QString>

// The part of NetworkManager's D-Bus interface that a Wi-Fi scan reads, over a fixed set of networks:
// the device list (a wired device first, then, unless told otherwise, one wireless device), each
// device's type, the wireless device's access points, and each access point's SSID (bytes, in the order
// given, duplicates, nameless and non-UTF-8 ones included).
//
// Serve it with QDBusConnection::registerVirtualObject(rootPath, &object, QDBusConnection::SubPath) and
// take the name `serviceName` on the same connection.
class StandinNetworkManager : public QDBusVirtualObject {
    Q_OBJECT

public:
    static inline const QString serviceName = QStringLiteral("org.freedesktop.NetworkManager");
    static inline const QString rootPath = QStringLiteral("/org/freedesktop/NetworkManager");

    StandinNetworkManager(QList<QByteArray> ssids, bool withWirelessDevice, QObject *parent = nullptr);

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;

private:
    QDBusMessage answer(const QDBusMessage &message) const;
    QDBusMessage propertyAnswer(const QDBusMessage &message) const;
    QString wirelessDevicePath() const;

    QList<QByteArray> accessPointSsids;
    bool hasWirelessDevice;
};
