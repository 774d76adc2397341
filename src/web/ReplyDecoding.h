#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <optional>

// How a finished reply becomes what a handler receives.

// 3xx: the service points elsewhere instead of answering.
bool isRedirectStatus(int httpStatus);

// A null document unless the body is JSON whose top level is an object or an array. A string that holds a
// code point that is not a Unicode scalar value (a lone surrogate, "\ud800") is no text: it becomes null.
QJsonDocument decodedJSONReply(const std::optional<QByteArray> &body);

// True when every UTF-16 surrogate in text is part of a pair.
bool holdsOnlyScalarValues(const QString &text);

// std::nullopt unless the body is present, not empty and valid UTF-8.
std::optional<QString> decodedTextReply(const std::optional<QByteArray> &body);
