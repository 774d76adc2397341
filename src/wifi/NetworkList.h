#pragma once

#include "AccessPointSecurity.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// One access point of a scan, as NetworkManager reports it: its network's name (decoded, never empty),
// its signal strength in percent and its security flags.
struct AccessPoint {
    QString name;
    int strength = 0;
    quint32 flags = 0;
    quint32 wpaFlags = 0;
    quint32 rsnFlags = 0;
    bool operator==(const AccessPoint &other) const {
        return name == other.name && strength == other.strength && flags == other.flags &&
               wpaFlags == other.wpaFlags && rsnFlags == other.rsnFlags;
    }
};

// One entry of the pop-up of nearby networks: a network by its strongest access point.
struct NetworkEntry {
    QString name;
    int strength = 0;
    AccessPointSecurity::Security security;
    bool operator==(const NetworkEntry &other) const {
        return name == other.name && strength == other.strength && security == other.security;
    }
};

// What a scan came to: the access points it found (possibly none), or why it found out nothing.
enum class ScanOutcome { Found, NotRunning, NoWirelessDevice, Failed };
struct ScanResult {
    ScanOutcome outcome = ScanOutcome::Failed;
    QList<AccessPoint> accessPoints;
};

namespace NetworkList {
// One entry per name (names compared exactly), each from the strongest of its access points (the first
// listed among equally strong ones), strongest first; equally strong networks in the order they were
// first listed.
QList<NetworkEntry> entriesOf(const QList<AccessPoint> &accessPoints);
// The entry's title in the pop-up: "<name> (<strength>%, <security>)".
QString titleOf(const NetworkEntry &entry);
// What the empty pop-up says: "No networks found" only when NetworkManager answered with none,
// "NetworkManager is not running" when it is not on the bus, "No Wi-Fi device found" when it has no
// wireless device, and "Could not read the nearby networks" when the reading failed or ran out of time.
QString placeholderFor(ScanOutcome outcome);
} // namespace NetworkList
