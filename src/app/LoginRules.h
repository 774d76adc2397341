#pragma once

#include <QJsonDocument>
#include <QString>
#include <optional>

// The login screen's rules that need no widget.

// The "Id" text of a validateLogin/ reply: an object whose "data" is a non-empty array whose first element
// is an object with a text member "Id". Anything else (a null reply included) has no Id.
std::optional<QString> loginReplyAccountID(const QJsonDocument &reply);

// The "Id" a reply gives when the account and password match no account.
inline const QString noMatchingAccountID = QStringLiteral("0");
