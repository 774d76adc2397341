#pragma once

#include <QString>

// The checks the Wifi Setup pane runs before it hands a setting to the hub, beside the network name's
// (HubSettingRules::ssidRefusal). Each returns the message of the first check that fails, in the order
// given, or a null string when the setting may be sent. Lengths are counted in UTF-16 code units. The hub
// stores the spaces of a network name as "$", so a "$" is refused in the password as well.
namespace WifiSettingsChecks {
// Holds "$" (before the length, so a long password with "$" gets the "$" message); longer than 64.
// An empty password passes.
QString passwordRefusal(const QString &password);
// The empty entry of the security-type list is selected.
QString securityTypeRefusal(const QString &selectedTitle);
// Empty; the key has no other check.
QString wepKeyRefusal(const QString &key);

bool wifiPasswordContainsUnsupportedCharacters(const QString &password);
} // namespace WifiSettingsChecks
