#pragma once

#include "AccountFields.h"

#include <QString>
#include <QStringList>

// How a save travels to the service.

// The flag "0" saves a new account ("insertAccount/"); any other flag, a null one included, changes the
// current account ("getAccounts/").
bool savesNewAccount(const QString &loggedInFlag);
QString saveEndpoint(const QString &loggedInFlag);

// The twelve segments of a save: the account segment (the typed account ID for a new account, the current
// account ID for a change) and an empty segment, then password, e-mail, name, both address lines, city,
// state, country, postal code and guest password. Trailing white space is removed from every field but
// the postal code; an empty name, address line, city, state, country or postal code is sent as "nil",
// decided on the text as typed, so a value of white space only becomes an empty segment.
QStringList saveSegments(const AccountFields &fields, const QString &accountSegment);

// What an empty optional field is sent as.
inline const QString emptyFieldPlaceholder = QStringLiteral("nil");
