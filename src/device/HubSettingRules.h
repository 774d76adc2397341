#pragma once

#include <QString>

// What the hub can store of a network's settings, checked by every pane that hands one to it. The hub
// writes the spaces of a network name as "$" (DeviceCommand::replaceSSIDSpacesWithDollarSign), so a "$"
// of its own could not be told apart. Lengths are counted in UTF-16 code units.

// True when the text holds "$" anywhere. Each character counts only as itself: no fullwidth or other
// look-alike form is taken for it.
bool hasDollarSign(const QString &text);

namespace HubSettingRules {
inline constexpr int maximumSSIDLength = 32;
inline constexpr int maximumPasswordLength = 64;

// The message of the first check of a network name that fails (empty; longer than 32; holds "$"), or a
// null string when the name may be sent.
QString ssidRefusal(const QString &ssid);
} // namespace HubSettingRules
