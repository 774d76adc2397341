#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

struct StandinAccessPoint;

class QDBusConnection;

// A private D-Bus bus of its own (a dbus-daemon whose socket is in a temporary folder) and, on request,
// the stand-in NetworkManager serving on it, both as child processes that end with this object (or
// with this process). For the demo and the tests.
class PrivateNetworkBus {
public:
    PrivateNetworkBus();
    ~PrivateNetworkBus();
    PrivateNetworkBus(const PrivateNetworkBus &) = delete;
    PrivateNetworkBus &operator=(const PrivateNetworkBus &) = delete;

    // Starts the bus daemon; false when it could not start.
    bool startBus();
    QString busAddress() const { return address; }

    // Starts the stand-in NetworkManager with networks of these SSIDs, in the order a scan lists them,
    // and waits until it holds NetworkManager's name on the bus. False when it did not get there.
    bool startNetworkManager(const QList<QByteArray> &ssids, bool withWirelessDevice = true);
    // The same with every field of each access point given, and that many wireless devices.
    bool startNetworkManager(const QList<StandinAccessPoint> &accessPoints, int wirelessDevices);
    void stopNetworkManager();

    // A connection to the bus under that name (QDBusConnection::connectToBus).
    QDBusConnection connect(const QString &connectionName) const;

private:
    QTemporaryDir socketFolder;
    QProcess busDaemon;
    QProcess networkManager;
    QString address;
};
