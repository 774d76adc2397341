/*
 * Checks typed settings by themselves, sending nothing: reading the throttle and judging its range
 * are separate steps.
 */
#include "SettingsChecks.h"

#include "HubNumberGrammar.h"
#include "HubSettingRules.h"

#include <QCoreApplication>
#include <limits>

namespace {
constexpr int lowestThrottle = 21;
constexpr int highestThrottle = 90;
} // namespace

QString SettingsChecks::passwordProblem(const QString &password) {
    if (password.size() > HubSettingRules::maximumPasswordLength)
        // The hub's manuals quote this message as it stands.
        return QCoreApplication::translate("SettingsChecks", "Passwod cannot be greater than 64 characters");
    return QString();
}

int SettingsChecks::readThrottle(const QString &text) {
    const HubNumberGrammar::LeadingNumber number = HubNumberGrammar::leadingNumber(text);
    constexpr long long limit = std::numeric_limits<int>::max();
    long long magnitude = 0;
    for (const QChar digit : number.wholeDigits) {
        // Digits stop counting once the limit is passed, so long input cannot overflow:
        // "99999999999" stops at 9999999999 and becomes 2147483647.
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (digit.unicode() - u'0');
    }
    // The negative end lies one further out, at -2147483648, which is why the magnitude is kept in
    // a wider type.
    if (magnitude > limit)
        magnitude = number.negative ? limit + 1 : limit;
    return int(number.negative ? -magnitude : magnitude);
}

bool SettingsChecks::isAcceptedThrottle(int throttle) {
    return throttle >= lowestThrottle && throttle <= highestThrottle;
}
