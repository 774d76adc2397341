#include "ReplyDecoding.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>

bool isRedirectStatus(int httpStatus) {
    return httpStatus >= 300 && httpStatus <= 399;
}

namespace {
// Qt's reader takes an escaped lone surrogate into the string as it is; written out as UTF-8 it would
// become "?", another text than the service sent.
QJsonValue withNonTextAsNull(const QJsonValue &value) {
    if (value.isString())
        return holdsOnlyScalarValues(value.toString()) ? value : QJsonValue(QJsonValue::Null);
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (QJsonValueRef element : array)
            element = withNonTextAsNull(element);
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (QJsonValueRef member : object)
            member = withNonTextAsNull(member);
        return object;
    }
    return value;
}
} // namespace

bool holdsOnlyScalarValues(const QString &text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text.at(at);
        if (!unit.isSurrogate())
            continue;
        if (!unit.isHighSurrogate() || at + 1 == text.size() || !text.at(at + 1).isLowSurrogate())
            return false;
        ++at;
    }
    return true;
}

QJsonDocument decodedJSONReply(const std::optional<QByteArray> &body) {
    if (!body || body->isEmpty())
        return {};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !(document.isObject() || document.isArray()))
        return {};
    const QJsonValue cleaned =
        withNonTextAsNull(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
    return cleaned.isObject() ? QJsonDocument(cleaned.toObject()) : QJsonDocument(cleaned.toArray());
}

std::optional<QString> decodedTextReply(const std::optional<QByteArray> &body) {
    if (!body || body->isEmpty())
        return std::nullopt;
    // Stateless, so that a sequence cut short at the end of the body counts as an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(*body);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
