#pragma once

#include "AccountFields.h"

#include <QJsonDocument>
#include <QList>
#include <QString>
#include <optional>

// How the pane reads the service's replies. Both are an object whose "data" is a list of records, of
// which only the first is read.

// One field's value from a loaded record, or nothing when the record has no text under its key.
struct LoadedField {
    AccountField field;
    std::optional<QString> value;
};

// The fields a getAccounts/ reply fills, in the order of filling: account ID, password and its
// confirmation (both "Password"), e-mail, name, both address lines, city, state, country, postal code,
// guest password and its confirmation (both "GuestPassword"). Empty when the reply has no first record
// to read (null, not an object, no "data" list, an empty list, a first element that is not an object).
QList<LoadedField> loadedAccountFields(const QJsonDocument &reply);

// True when the reply filled every field: a first record with text under each of its eleven keys.
bool fillsEveryField(const QList<LoadedField> &loaded);

// A save reply read: the "Id" text of its first record, or what kept it from being read.
struct SaveReply {
    std::optional<QString> id;
    // Set when id is not: a description of the fault that holds nothing of the request.
    QString fault;
};
SaveReply readSaveReply(const QJsonDocument &reply);

// The "Id" of a save whose account ID another account has already.
inline const QString accountIDTakenId = QStringLiteral("-1");
// The "Id" of a save that leaves the current account ID as it is.
inline const QString unchangedAccountId = QStringLiteral("0");
