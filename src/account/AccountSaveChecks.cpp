/*
 * Decides whether a form may be saved by walking a table of rules, each a predicate paired with
 * the message to show when it fails. The walk stops at the first failure, so the table's order
 * decides which of several problems the user hears about. Messages stay untranslated in the table
 * and are translated only when one is returned.
 */
#include "AccountSaveChecks.h"

#include "AccountWhiteSpace.h"

#include <QCoreApplication>
#include <QList>
#include <functional>

namespace {
struct SaveCheck {
    std::function<bool(const AccountFields &)> fails;
    const char *message;
};

// Five units fail and six pass. A character outside the Basic Multilingual Plane counts as two.
bool isTooShort(const QString &password) {
    return password.size() < shortestAccountPassword;
}

// The order matters. Emptiness is tested before matching and length, so an empty password gets
// "Please Enter a Password" and not the message about six characters. With "abcdef" in all four
// password fields, the matching and length checks pass and the one that forbids equal passwords
// fails.
const QList<SaveCheck> &saveChecks() {
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks a text for the translation tools
    // and leaves the literal as it is, so the table does not freeze the language of that first
    // call.
    static const QList<SaveCheck> checks = {
        {[](const AccountFields &f) { return f.accountID.isEmpty(); },
         QT_TRANSLATE_NOOP("AccountSaveChecks", "Please enter Account ID")},
        {[](const AccountFields &f) { return textFieldContainsWhiteSpaces(f.accountID); },
         QT_TRANSLATE_NOOP("AccountSaveChecks", "Account ID cannot have spaces")},
        {[](const AccountFields &f) { return f.password.isEmpty(); },
         QT_TRANSLATE_NOOP("AccountSaveChecks", "Please Enter a Password")},
        {[](const AccountFields &f) { return f.guestPassword.isEmpty(); },
         QT_TRANSLATE_NOOP("AccountSaveChecks", "Please Enter Guest Password")},
        {[](const AccountFields &f) { return f.email.isEmpty(); },
         QT_TRANSLATE_NOOP("AccountSaveChecks", "Please Enter an Email")},
        {[](const AccountFields &f) { return f.password != f.confirmPassword; },
         QT_TRANSLATE_NOOP("AccountSaveChecks", "Passwords do not match. Please re-enter the Passwords")},
        {[](const AccountFields &f) { return f.guestPassword != f.confirmGuestPassword; },
         QT_TRANSLATE_NOOP("AccountSaveChecks",
                           "Guest Passwords do not match.Please re-enter the passwords")},
        {[](const AccountFields &f) { return isTooShort(f.password); },
         QT_TRANSLATE_NOOP("AccountSaveChecks", "Password must be at least 6 characters long")},
        {[](const AccountFields &f) { return isTooShort(f.guestPassword); },
         QT_TRANSLATE_NOOP("AccountSaveChecks", "GuestPassword must be at least 6 characters long")},
        {[](const AccountFields &f) { return f.guestPassword == f.password; },
         QT_TRANSLATE_NOOP("AccountSaveChecks",
                           "Guest Passwords cannot be the same as password.Please re-enter the passwords")},
        {[](const AccountFields &f) { return f.address.isEmpty(); },
         QT_TRANSLATE_NOOP("AccountSaveChecks", "Please Enter Your Address")},
        {[](const AccountFields &f) { return f.cityName.isEmpty(); },
         QT_TRANSLATE_NOOP("AccountSaveChecks", "Please Enter Your City Name")},
        {[](const AccountFields &f) { return f.stateName.isEmpty(); },
         QT_TRANSLATE_NOOP("AccountSaveChecks", "Please Enter your State Name")},
        {[](const AccountFields &f) { return f.countryName.isEmpty(); },
         QT_TRANSLATE_NOOP("AccountSaveChecks", "Please Enter your Country")},
        {[](const AccountFields &f) { return f.zipCode.isEmpty(); },
         QT_TRANSLATE_NOOP("AccountSaveChecks", "Please Enter your ZipCode")},
    };
    return checks;
}
} // namespace

std::optional<QString> firstFailedSaveCheck(const AccountFields &fields) {
    for (const SaveCheck &check : saveChecks()) {
        // The context given to translate() must be the one in the table's entries; with another,
        // no translation is found and the source text is returned.
        if (check.fails(fields))
            return QCoreApplication::translate("AccountSaveChecks", check.message);
    }
    return std::nullopt;
}
