/*
 * Walks a login reply down to its first account's "Id" and gives up at the first part that is
 * missing or of another type.
 */
#include "LoginRules.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

std::optional<QString> loginReplyAccountID(const QJsonDocument &reply) {
    if (!reply.isObject())
        return std::nullopt;
    const QJsonValue data = reply.object().value(QStringLiteral("data"));
    if (!data.isArray() || data.toArray().isEmpty())
        return std::nullopt;
    const QJsonValue firstAccount = data.toArray().first();
    if (!firstAccount.isObject())
        return std::nullopt;
    const QJsonValue id = firstAccount.toObject().value(QStringLiteral("Id"));
    // A number is refused: "Id": 0 gives no value, while "Id": "0" gives the text 0.
    if (!id.isString())
        return std::nullopt;
    return id.toString();
}
