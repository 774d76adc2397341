#include "LoginRules.h"

#include "WhiteSpace.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

QString trimSpacesAndTabs(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isFieldWhiteSpace(text.at(begin)))
        ++begin;
    while (end > begin && isFieldWhiteSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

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
    if (!id.isString())
        return std::nullopt;
    return id.toString();
}
