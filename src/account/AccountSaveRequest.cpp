/*
 * Works out from the login flag and the form's texts which endpoint a save goes to and which
 * segments follow it.
 */
#include "AccountSaveRequest.h"

#include "AccountWhiteSpace.h"
#include "WebServiceClient.h"

namespace {
// The first argument decides and the second is sent. For a city, "" becomes "nil", "Rome " becomes
// "Rome", and two spaces become an empty segment because the typed text was not empty.
QString placeholderOr(const QString &typed, const QString &value) {
    return typed.isEmpty() ? emptyFieldPlaceholder : value;
}

QString placeholderOrTrimmed(const QString &typed) {
    return placeholderOr(typed, withoutTrailingWhiteSpace(typed));
}
} // namespace

bool savesNewAccount(const QString &loggedInFlag) {
    return loggedInFlag == QStringLiteral("0");
}

QString saveEndpoint(const QString &loggedInFlag) {
    return savesNewAccount(loggedInFlag) ? WebServiceClient::insertAccountEndpoint
                                         : WebServiceClient::getAccountsEndpoint;
}

// The values carry no names, only their places in the list, so an empty one must still take up its
// segment or all that follow would shift.
QStringList saveSegments(const AccountFields &fields, const QString &accountSegment) {
    return {
        accountSegment,
        QString(),
        withoutTrailingWhiteSpace(fields.password),
        withoutTrailingWhiteSpace(fields.email),
        placeholderOrTrimmed(fields.name),
        placeholderOrTrimmed(fields.address),
        placeholderOrTrimmed(fields.address2),
        placeholderOrTrimmed(fields.cityName),
        placeholderOrTrimmed(fields.stateName),
        placeholderOrTrimmed(fields.countryName),
        placeholderOr(fields.zipCode, fields.zipCode),
        withoutTrailingWhiteSpace(fields.guestPassword),
    };
}
