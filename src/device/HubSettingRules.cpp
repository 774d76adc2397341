#include "HubSettingRules.h"

bool hasDollarSign(const QString &text) {
    return text.contains(QLatin1Char('$'));
}

QString HubSettingRules::ssidRefusal(const QString &ssid) {
    if (ssid.isEmpty())
        return QStringLiteral("Please enter a valid SSID");
    if (ssid.size() > maximumSSIDLength)
        return QStringLiteral("Network SSID cannot be greater than 32 characters");
    if (hasDollarSign(ssid))
        return QStringLiteral(
            "SSID cannot have a '$' sign. You will need to change your routers Wifi SSID to "
            "not include the '$' sign");
    return QString();
}
