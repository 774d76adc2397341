#include "ReplyDecoding.h"

#include <QJsonParseError>
#include <QStringDecoder>

bool isErrorOfHTTPStatusOnly(QNetworkReply::NetworkError error) {
    if (error == QNetworkReply::NoError)
        return true;
    // 201-299 are the 4xx content errors, 401-499 the 5xx server errors; the others are the transport's.
    const int code = static_cast<int>(error);
    return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
           (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

bool isRedirectStatus(int httpStatus) {
    return httpStatus >= 300 && httpStatus <= 399;
}

QJsonDocument decodedJSONReply(const std::optional<QByteArray> &body) {
    if (!body || body->isEmpty())
        return {};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !(document.isObject() || document.isArray()))
        return {};
    return document;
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
