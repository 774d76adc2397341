/*
 * Checks a network name against the hub's limits in a fixed order, so a name that breaks several
 * rules gets only the first message.
 */
#include "HubSettingRules.h"

#include <QCoreApplication>

bool hasDollarSign(const QString &text) {
    return text.contains(QLatin1Char('$'));
}

QString HubSettingRules::ssidRefusal(const QString &ssid) {
    if (ssid.isEmpty())
        return QCoreApplication::translate("HubSettingRules", "Please enter a valid SSID");
    // Exactly 32 passes. A character outside the basic plane counts as two, so 17 emoji make 34
    // and are refused.
    if (ssid.size() > maximumSSIDLength)
        return QCoreApplication::translate("HubSettingRules",
                                           "Network SSID cannot be greater than 32 characters");
    if (hasDollarSign(ssid))
        return QCoreApplication::translate(
            "HubSettingRules",
            "SSID cannot have a '$' sign. You will need to change your routers Wifi SSID to "
            "not include the '$' sign");
    return QString();
}
