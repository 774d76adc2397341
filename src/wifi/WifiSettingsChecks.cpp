/*
 * Each check looks at one entry of the pane and answers with translated text for the alert, or a
 * null string when it finds nothing to refuse. The functions keep no state, so the pane can run
 * any of them on its own before it sends.
 */
#include "WifiSettingsChecks.h"

#include "HubSettingRules.h"

#include <QCoreApplication>

QString WifiSettingsChecks::passwordRefusal(const QString &password) {
    if (wifiPasswordContainsUnsupportedCharacters(password))
        return QCoreApplication::translate(
            "WifiSettingsChecks",
            "Wifi Password cannot have a '$' sign. You will need to change your routers Wifi "
            "Password to not include the '$' sign");
    // Exactly the maximum still passes. The message has its 64 written out, so it must change
    // together with the constant.
    if (password.size() > HubSettingRules::maximumPasswordLength)
        return QCoreApplication::translate("WifiSettingsChecks",
                                           "Password cannot be greater than 64 characters");
    return QString();
}

QString WifiSettingsChecks::securityTypeRefusal(const QString &selectedTitle) {
    if (selectedTitle.isEmpty())
        return QCoreApplication::translate("WifiSettingsChecks", "Please select a Security Type");
    return QString();
}

QString WifiSettingsChecks::wepKeyRefusal(const QString &key) {
    if (key.isEmpty())
        return QCoreApplication::translate("WifiSettingsChecks", "Please Enter WEP Key");
    return QString();
}

bool WifiSettingsChecks::wifiPasswordContainsUnsupportedCharacters(const QString &password) {
    return hasDollarSign(password);
}
