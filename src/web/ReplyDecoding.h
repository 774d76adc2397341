#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QString>
#include <optional>

// How a finished reply becomes what a handler receives.

// True when the reply's error only restates its HTTP status: the service answered, so its body counts.
bool isErrorOfHTTPStatusOnly(QNetworkReply::NetworkError error);

// 3xx: the service points elsewhere instead of answering.
bool isRedirectStatus(int httpStatus);

// A null document unless the body is JSON whose top level is an object or an array.
QJsonDocument decodedJSONReply(const std::optional<QByteArray> &body);

// std::nullopt unless the body is present, not empty and valid UTF-8.
std::optional<QString> decodedTextReply(const std::optional<QByteArray> &body);
