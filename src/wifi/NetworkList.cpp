/*
 * Condenses a scan's access points into one entry per network name, sorted by strength, and words
 * the entries and the empty list for the user. Security labels stay untranslated in the entries
 * and are translated only when a title is made.
 */
#include "NetworkList.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

QList<NetworkEntry> NetworkList::entriesOf(const QList<AccessPoint> &accessPoints) {
    QList<NetworkEntry> entries;
    QHash<QString, qsizetype> indexOfName;
    for (const AccessPoint &accessPoint : accessPoints) {
        const auto listed = indexOfName.constFind(accessPoint.name);
        // For strengths 40, 70 and 70 under one name, the first 70 replaces the 40 and the second
        // is skipped.
        if (listed != indexOfName.constEnd() && entries.at(*listed).strength >= accessPoint.strength)
            continue;
        const NetworkEntry entry{
            accessPoint.name, accessPoint.strength,
            AccessPointSecurity::securityOf(accessPoint.flags, accessPoint.wpaFlags, accessPoint.rsnFlags)};
        if (listed != indexOfName.constEnd()) {
            // Replaced in place, so the network keeps the position of its first listing, and the
            // indexes in the hash stay right.
            entries[*listed] = entry;
            continue;
        }
        indexOfName.insert(accessPoint.name, entries.size());
        entries.append(entry);
    }
    // The sort must be stable to keep equally strong networks in that order.
    std::stable_sort(entries.begin(), entries.end(), [](const NetworkEntry &left, const NetworkEntry &right) {
        return left.strength > right.strength;
    });
    return entries;
}

QString NetworkList::titleOf(const NetworkEntry &entry) {
    // The three values are filled in by a single arg() call, so a network name that contains "%2"
    // is shown as it is.
    return QCoreApplication::translate("NetworkList", "%1 (%2%, %3)",
                                       "network name, signal strength in per cent, security")
        .arg(entry.name, QString::number(entry.strength),
             QCoreApplication::translate("AccessPointSecurity", entry.security.label.toUtf8().constData()));
}

QString NetworkList::placeholderFor(ScanOutcome outcome) {
    switch (outcome) {
    case ScanOutcome::Found:
        return QCoreApplication::translate("NetworkList", "No networks found");
    case ScanOutcome::NotRunning:
        return QCoreApplication::translate("NetworkList", "NetworkManager is not running");
    case ScanOutcome::NoWirelessDevice:
        return QCoreApplication::translate("NetworkList", "No Wi-Fi device found");
    case ScanOutcome::Failed:
        break;
    }
    return QCoreApplication::translate("NetworkList", "Could not read the nearby networks");
}
