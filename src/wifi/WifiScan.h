#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

class QDBusConnection;

// The nearby Wi-Fi networks, as NetworkManager sees them over D-Bus: the access points of the first
// wireless device it lists, read synchronously. Every call shares one deadline, so a hung bus holds the
// window for at most that long.
namespace WifiScan {
inline constexpr std::chrono::milliseconds timeout{2000};

// The networks' names in NetworkManager's order, decoded as UTF-8; access points without a name, or whose
// name is not UTF-8, are left out. No result (std::nullopt) when the bus is not connected, NetworkManager
// is not on it, it has no wireless device, a call fails, or the deadline passes. An empty list is a
// result: a scan that found nothing.
std::optional<QStringList> networkNamesOn(const QDBusConnection &bus,
                                          std::chrono::milliseconds deadline = WifiScan::timeout);

// The scan the Wifi Setup pane makes: on the system bus, unless another connection was chosen.
std::optional<QStringList> networkNames();
// The name of a connection made with QDBusConnection::connectToBus to scan on instead (the demo's and
// the tests' private bus); an empty name goes back to the system bus.
void useBusConnection(const QString &connectionName);
} // namespace WifiScan
