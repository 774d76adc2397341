#pragma once

#include <QString>

// The checks of the utilities pane's settings before anything is sent, beside the network name's
// (HubSettingRules::ssidRefusal, as the Wi-Fi pane's). A check gives the message of its "ERROR" alert, or
// a null string when the value may be sent. Lengths are UTF-16 code units.
namespace SettingsChecks {
// At most 64 characters; anything else goes as typed, an empty password too.
QString passwordProblem(const QString &password);

// The throttle field read as a whole number: the sign and the whole digits of its leading number
// (HubNumberGrammar), so a "." ends it; no digits read as 0. Beyond the int range it stays at the
// nearest end.
int readThrottle(const QString &text);
// 21 to 90.
bool isAcceptedThrottle(int throttle);

inline const QString invalidThrottleTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsChecks", "Invalid Throttle Value"));
// The hub's manuals quote this message as it stands, although 20 is refused.
inline const QString invalidThrottleMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsChecks", "Throttle should be between 20 and 90"));
} // namespace SettingsChecks
