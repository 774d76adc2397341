/*
 * Turns the service's JSON replies into values the pane can use, showing and logging nothing
 * itself. Both readers go through one helper that walks down to the first record and returns
 * either that record or a description of the first obstacle. The load reader drops the description
 * and marks gaps field by field, while the save reader passes it on.
 */
#include "AccountReplies.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <utility>

namespace {
struct FirstRecord {
    std::optional<QJsonObject> record;
    QString fault;
};

FirstRecord firstRecordOf(const QJsonDocument &reply) {
    // Tested first because a null document is not an object either and would otherwise get the
    // less exact fault below.
    if (reply.isNull())
        return {std::nullopt, QStringLiteral("no readable reply from the account service")};
    if (!reply.isObject())
        return {std::nullopt, QStringLiteral("the reply is not a JSON object")};
    // A missing key gives an undefined value, which is not an array, so it takes the same branch
    // as "data" of another type.
    const QJsonValue data = reply.object().value(QStringLiteral("data"));
    if (!data.isArray())
        return {std::nullopt, QStringLiteral("the reply has no \"data\" list")};
    if (data.toArray().isEmpty())
        return {std::nullopt, QStringLiteral("the reply's \"data\" list is empty")};
    const QJsonValue first = data.toArray().first();
    if (!first.isObject())
        return {std::nullopt, QStringLiteral("the first record of the reply is not an object")};
    return {first.toObject(), QString()};
}

// A missing key, a JSON null and a number all count as no text. An empty string is text, so it
// fills its field with nothing and still counts as filled.
std::optional<QString> textUnder(const QJsonObject &record, const QString &key) {
    const QJsonValue value = record.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// "Password" and "GuestPassword" are each listed twice, so eleven keys fill thirteen fields. The
// confirmations thus equal their passwords after a load, and a save without retyping them passes
// the matching checks.
const QList<std::pair<AccountField, QString>> &keysInFillingOrder() {
    static const QList<std::pair<AccountField, QString>> keys = {
        {AccountField::accountID, QStringLiteral("AccountLogin")},
        {AccountField::password, QStringLiteral("Password")},
        {AccountField::confirmPassword, QStringLiteral("Password")},
        {AccountField::email, QStringLiteral("Email")},
        {AccountField::name, QStringLiteral("Name")},
        {AccountField::address, QStringLiteral("Address1")},
        {AccountField::address2, QStringLiteral("Address2")},
        {AccountField::cityName, QStringLiteral("City")},
        {AccountField::stateName, QStringLiteral("State")},
        {AccountField::countryName, QStringLiteral("Country")},
        {AccountField::zipCode, QStringLiteral("ZipCode")},
        {AccountField::guestPassword, QStringLiteral("GuestPassword")},
        {AccountField::confirmGuestPassword, QStringLiteral("GuestPassword")},
    };
    return keys;
}
} // namespace

QList<LoadedField> loadedAccountFields(const QJsonDocument &reply) {
    const std::optional<QJsonObject> record = firstRecordOf(reply).record;
    if (!record)
        return {};
    QList<LoadedField> loaded;
    for (const auto &[field, key] : keysInFillingOrder())
        loaded.append({field, textUnder(*record, key)});
    return loaded;
}

bool fillsEveryField(const QList<LoadedField> &loaded) {
    // An unreadable reply arrives as an empty list, which the loop below would let through as
    // complete.
    if (loaded.isEmpty())
        return false;
    for (const LoadedField &field : loaded) {
        if (!field.value)
            return false;
    }
    return true;
}

SaveReply readSaveReply(const QJsonDocument &reply) {
    const FirstRecord first = firstRecordOf(reply);
    if (!first.record)
        return {std::nullopt, first.fault};
    const QJsonValue id = first.record->value(QStringLiteral("Id"));
    // Kept apart from the type test so that the log tells a missing "Id" from one sent as a
    // number, such as 57 without quotes.
    if (id.isUndefined())
        return {std::nullopt, QStringLiteral("the first record of the reply has no \"Id\"")};
    if (!id.isString())
        return {std::nullopt, QStringLiteral("the \"Id\" of the reply is not text")};
    return {id.toString(), QString()};
}
