/*
 * Maps a request target to one of the service's endpoints and turns the result into a status and a
 * JSON body. answerRequest() cuts off the query and the base path, takes the first segment as the
 * endpoint's name and passes the decoded rest on; each endpoint checks its own segments and then
 * reads or changes the AccountStore. Refusals such as a taken login still go out with status 200
 * and are told apart by the "Id" or an empty list, while a path of the wrong shape gets 404.
 */
#include "ServiceEndpoints.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

namespace {
using Account = AccountStore::Account;

const QByteArray basePath = "/GrilloraAPI/RestServiceImpl.svc/";
constexpr qsizetype saveSegmentCount = 12;

QByteArray compact(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

ServiceAnswer jsonAnswer(const QJsonObject &object) {
    return {200, compact(object)};
}

ServiceAnswer idAnswer(const QString &id) {
    return jsonAnswer({{QStringLiteral("data"), QJsonArray{QJsonObject{{QStringLiteral("Id"), id}}}}});
}

// Decodes after the path was split, so a "%2F" inside a value becomes a slash without starting a
// new segment. Bytes that are not valid UTF-8 make the whole list fail; being stateless, the
// decoder also counts a sequence cut off at the segment's end as an error.
std::optional<QStringList> decodedSegments(const QList<QByteArray> &encodedSegments) {
    QStringList segments;
    for (const QByteArray &encoded : encodedSegments) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString segment = decoder.decode(QByteArray::fromPercentEncoding(encoded));
        if (decoder.hasError())
            return std::nullopt;
        segments.append(segment);
    }
    return segments;
}

QJsonObject recordOf(const QString &id, const Account &account) {
    return {
        {QStringLiteral("Id"), id},
        {QStringLiteral("AccountLogin"), account.accountLogin},
        {QStringLiteral("Password"), account.password},
        {QStringLiteral("GuestPassword"), account.guestPassword},
        {QStringLiteral("Email"), account.email},
        {QStringLiteral("Name"), account.name},
        {QStringLiteral("Address1"), account.address1},
        {QStringLiteral("Address2"), account.address2},
        {QStringLiteral("City"), account.city},
        {QStringLiteral("State"), account.state},
        {QStringLiteral("Country"), account.country},
        {QStringLiteral("ZipCode"), account.zipCode},
    };
}

// "nil" stands for an empty value at the positions of name, address, city, state, country and zip code.
QString valueOrEmpty(const QString &segment) {
    return segment == QStringLiteral("nil") ? QString() : segment;
}

// The twelve save segments; position 1 (the account) is left to the caller. Position 2 is always empty.
std::optional<Account> accountFromSaveSegments(const QStringList &segments) {
    // The indexes here count from 0, so the account is segments[0] and the empty one segments[1].
    // The size is tested first, which keeps the indexing below in range.
    if (segments.size() != saveSegmentCount || !segments[1].isEmpty())
        return std::nullopt;
    Account account;
    // Password, e-mail and guest password are taken literally: "nil" there is a value.
    // accountLogin stays empty for the caller to set.
    account.password = segments[2];
    account.email = segments[3];
    account.name = valueOrEmpty(segments[4]);
    account.address1 = valueOrEmpty(segments[5]);
    account.address2 = valueOrEmpty(segments[6]);
    account.city = valueOrEmpty(segments[7]);
    account.state = valueOrEmpty(segments[8]);
    account.country = valueOrEmpty(segments[9]);
    account.zipCode = valueOrEmpty(segments[10]);
    account.guestPassword = segments[11];
    return account;
}

ServiceAnswer validateLogin(const AccountStore &store, const QStringList &segments) {
    if (segments.size() != 2)
        return notFoundAnswer();
    return idAnswer(store.idOfLogin(segments[0], segments[1]));
}

ServiceAnswer getAccounts(AccountStore &store, const QStringList &segments) {
    // One segment asks for a record, twelve save one. A lookup of an unknown id gives an empty
    // list with status 200.
    if (segments.size() == 1) {
        const std::optional<Account> account = store.find(segments[0]);
        QJsonArray records;
        if (account)
            records.append(recordOf(segments[0], *account));
        return jsonAnswer({{QStringLiteral("data"), records}});
    }
    std::optional<Account> changes = accountFromSaveSegments(segments);
    if (!changes)
        return notFoundAnswer();
    const QString &id = segments[0];
    const std::optional<Account> stored = store.find(id);
    // No record: the pane takes an "Id" of "0" for a save that succeeded, so a change of an account that is
    // not there gets an empty list, which it reports as a failed save.
    if (!stored)
        return jsonAnswer({{QStringLiteral("data"), QJsonArray()}});
    changes->accountLogin = stored->accountLogin; // the login name is fixed once the account exists
    // The whole record is replaced, so a field sent as "nil" ends up empty instead of keeping its
    // stored value.
    store.replace(id, *changes);
    return idAnswer(id);
}

ServiceAnswer insertAccount(AccountStore &store, const QStringList &segments) {
    std::optional<Account> account = accountFromSaveSegments(segments);
    if (!account)
        return notFoundAnswer();
    account->accountLogin = segments[0];
    // "-1" reports a login name that is already taken; nothing is added then.
    if (store.hasLogin(account->accountLogin))
        return idAnswer(QStringLiteral("-1"));
    return idAnswer(store.add(*account));
}

ServiceAnswer insertAccountGrilloras(AccountStore &store, const QStringList &segments) {
    if (segments.size() != 3)
        return notFoundAnswer();
    return idAnswer(store.registerHub({segments[0], segments[1], segments[2]}));
}

ServiceAnswer getLatestFirmware(const AccountStore &store, const QStringList &segments) {
    // Nine digits at most keep toInt() within range: 999,999,999 is below the int limit of
    // 2,147,483,647.
    static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]{1,9}$"));
    if (segments.size() != 1 || !wholeNumber.match(segments[0]).hasMatch())
        return notFoundAnswer();
    // An unknown major version is answered with 0. The version is sent as a bare JSON number, and
    // passing it through a number type could turn 1.10 into 1.1.
    const QString version = store.latestFirmwareOf(segments[0].toInt()).value_or(QStringLiteral("0"));
    // Written by hand: the version's digits start at character 27, and stay exactly as seeded.
    return {200, "{\"GetLatestFirmwareResult\":" + version.toUtf8() + '}'};
}
} // namespace

ServiceAnswer answerRequest(AccountStore &store, const QByteArray &target) {
    QByteArray path = target;
    const qsizetype queryStart = path.indexOf('?');
    if (queryStart >= 0)
        path.truncate(queryStart);
    if (!path.startsWith(basePath))
        return notFoundAnswer();

    // For "getAccounts/5" the endpoint is "getAccounts" and the segments are ["5"]. A slash at the
    // end adds an empty segment, so "getAccounts/5/" has two and gets 404. split() returns at
    // least one piece even for an empty rest, so takeFirst() has something to take.
    QList<QByteArray> parts = path.mid(basePath.size()).split('/');
    const QByteArray endpoint = parts.takeFirst();
    const std::optional<QStringList> segments = decodedSegments(parts);
    if (!segments)
        return notFoundAnswer();

    if (endpoint == "validateLogin")
        return validateLogin(store, *segments);
    if (endpoint == "getAccounts")
        return getAccounts(store, *segments);
    if (endpoint == "insertAccount")
        return insertAccount(store, *segments);
    if (endpoint == "insertAccountGrilloras")
        return insertAccountGrilloras(store, *segments);
    if (endpoint == "GetLatestFirmware")
        return getLatestFirmware(store, *segments);
    return notFoundAnswer();
}

ServiceAnswer notFoundAnswer() {
    return {404, compact({{QStringLiteral("error"), QStringLiteral("Not Found")}})};
}

ServiceAnswer badRequestAnswer() {
    return {400, compact({{QStringLiteral("error"), QStringLiteral("Bad Request")}})};
}
