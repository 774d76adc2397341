#include "AccountSaveChecks.h"

#include "AccountWhiteSpace.h"

#include <QList>
#include <functional>

namespace {
struct SaveCheck {
    std::function<bool(const AccountFields &)> fails;
    QString message;
};

bool isTooShort(const QString &password) {
    return password.size() < shortestAccountPassword;
}

const QList<SaveCheck> &saveChecks() {
    static const QList<SaveCheck> checks = {
        {[](const AccountFields &f) { return f.accountID.isEmpty(); },
         QStringLiteral("Please enter Account ID")},
        {[](const AccountFields &f) { return textFieldContainsWhiteSpaces(f.accountID); },
         QStringLiteral("Account ID cannot have spaces")},
        {[](const AccountFields &f) { return f.password.isEmpty(); },
         QStringLiteral("Please Enter a Password")},
        {[](const AccountFields &f) { return f.guestPassword.isEmpty(); },
         QStringLiteral("Please Enter Guest Password")},
        {[](const AccountFields &f) { return f.email.isEmpty(); }, QStringLiteral("Please Enter an Email")},
        {[](const AccountFields &f) { return f.password != f.confirmPassword; },
         QStringLiteral("Passwords do not match. Please re-enter the Passwords")},
        {[](const AccountFields &f) { return f.guestPassword != f.confirmGuestPassword; },
         QStringLiteral("Guest Passwords do not match.Please re-enter the passwords")},
        {[](const AccountFields &f) { return isTooShort(f.password); },
         QStringLiteral("Password must be at least 6 characters long")},
        {[](const AccountFields &f) { return isTooShort(f.guestPassword); },
         QStringLiteral("GuestPassword must be at least 6 characters long")},
        {[](const AccountFields &f) { return f.guestPassword == f.password; },
         QStringLiteral("Guest Passwords cannot be the same as password.Please re-enter the passwords")},
        {[](const AccountFields &f) { return f.address.isEmpty(); },
         QStringLiteral("Please Enter Your Address")},
        {[](const AccountFields &f) { return f.cityName.isEmpty(); },
         QStringLiteral("Please Enter Your City Name")},
        {[](const AccountFields &f) { return f.stateName.isEmpty(); },
         QStringLiteral("Please Enter your State Name")},
        {[](const AccountFields &f) { return f.countryName.isEmpty(); },
         QStringLiteral("Please Enter your Country")},
        {[](const AccountFields &f) { return f.zipCode.isEmpty(); },
         QStringLiteral("Please Enter your ZipCode")},
    };
    return checks;
}
} // namespace

std::optional<QString> firstFailedSaveCheck(const AccountFields &fields) {
    for (const SaveCheck &check : saveChecks()) {
        if (check.fails(fields))
            return check.message;
    }
    return std::nullopt;
}
