#pragma once

#include <QString>

// The checks of the utilities pane's settings before anything is sent. A check gives the message of its
// "ERROR" alert, or a null string when the value may be sent. Lengths are UTF-16 code units.
namespace SettingsChecks {
// The hub's network name check (HubSettingRules), as the Wi-Fi pane's: not empty, at most 32 characters,
// no "$".
QString ssidProblem(const QString &ssid);
// At most 64 characters; anything else goes as typed, an empty password too.
QString passwordProblem(const QString &password);

// The throttle field read as a whole number: leading white space skipped, an optional sign, then the
// decimal digits up to the first other character; no digits read as 0. Beyond the int range it stays at
// the nearest end.
int readThrottle(const QString &text);
// 21 to 90.
bool isAcceptedThrottle(int throttle);

inline const QString invalidThrottleTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsChecks", "Invalid Throttle Value"));
// The hub's manuals quote this message as it stands, although 20 is refused.
inline const QString invalidThrottleMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsChecks", "Throttle should be between 20 and 90"));
} // namespace SettingsChecks
