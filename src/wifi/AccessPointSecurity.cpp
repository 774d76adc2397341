/*
 * Turns an access point's flag bits into a label and a hub security type by testing them from the
 * most specific case to the least. The first match decides, so the order of the tests is part of
 * the result.
 */
#include "AccessPointSecurity.h"

#include <QCoreApplication>

AccessPointSecurity::Security AccessPointSecurity::securityOf(quint32 flags, quint32 wpaFlags,
                                                              quint32 rsnFlags) {
    // Pre-shared keys are tested before SAE: an access point offering both under RSN (0x100 |
    // 0x400) counts as "WPA2", which has a hub type.
    const bool wpaPSK = (wpaFlags & keyManagementPSK) != 0;
    const bool rsnPSK = (rsnFlags & keyManagementPSK) != 0;
    if (wpaPSK && rsnPSK)
        return {QStringLiteral("WPA mixed"), QStringLiteral("WPA mixed")};
    if (rsnPSK)
        return {QStringLiteral("WPA2"), QStringLiteral("WPA2")};
    if (wpaPSK)
        return {QStringLiteral("WPA1"), QStringLiteral("WPA1")};

    // From here on it no longer matters which of the two sets a bit came from.
    const quint32 keyManagement = wpaFlags | rsnFlags;
    if (keyManagement & keyManagementSAE)
        return {QStringLiteral("WPA3"), QString()};
    if (keyManagement & keyManagement8021X)
        return {QStringLiteral("WPA Enterprise"), QString()};
    if (keyManagement & keyManagementOWE)
        return {QStringLiteral("Enhanced Open"), QString()};
    if (keyManagement != 0)
        return {QStringLiteral(QT_TRANSLATE_NOOP("AccessPointSecurity", "Secured")), QString()};
    if (flags & privacyFlag)
        return {QStringLiteral("WEP"), QString()};
    return {QStringLiteral(QT_TRANSLATE_NOOP("AccessPointSecurity", "Open")), QStringLiteral("Open")};
}
