#include "SettingsChecks.h"

#include "HubSettingRules.h"
#include "WhiteSpace.h"

#include <QCoreApplication>
#include <limits>

namespace {
constexpr qsizetype longestPassword = 64;
constexpr int lowestThrottle = 21;
constexpr int highestThrottle = 90;
} // namespace

QString SettingsChecks::ssidProblem(const QString &ssid) {
    return HubSettingRules::ssidRefusal(ssid);
}

QString SettingsChecks::passwordProblem(const QString &password) {
    if (password.size() > longestPassword)
        // The hub's manuals quote this message as it stands.
        return QCoreApplication::translate("SettingsChecks", "Passwod cannot be greater than 64 characters");
    return QString();
}

int SettingsChecks::readThrottle(const QString &text) {
    qsizetype position = 0;
    while (position < text.size() && isNumberWhiteSpace(text.at(position)))
        ++position;
    bool negative = false;
    if (position < text.size() && (text.at(position) == u'+' || text.at(position) == u'-')) {
        negative = text.at(position) == u'-';
        ++position;
    }
    constexpr long long limit = std::numeric_limits<int>::max();
    long long magnitude = 0;
    for (; position < text.size() && text.at(position) >= u'0' && text.at(position) <= u'9'; ++position) {
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (text.at(position).unicode() - u'0');
    }
    if (magnitude > limit)
        magnitude = negative ? limit + 1 : limit;
    return int(negative ? -magnitude : magnitude);
}

bool SettingsChecks::isAcceptedThrottle(int throttle) {
    return throttle >= lowestThrottle && throttle <= highestThrottle;
}
