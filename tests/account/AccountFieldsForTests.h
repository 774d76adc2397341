#pragma once

#include "AccountFields.h"

#include <QMetaType>
#include <QString>
#include <initializer_list>
#include <utility>

Q_DECLARE_METATYPE(AccountFields)

// The text of one field of the set, to change it.
inline QString &fieldText(AccountFields &fields, AccountField field) {
    switch (field) {
    case AccountField::accountID:
        return fields.accountID;
    case AccountField::password:
        return fields.password;
    case AccountField::confirmPassword:
        return fields.confirmPassword;
    case AccountField::guestPassword:
        return fields.guestPassword;
    case AccountField::confirmGuestPassword:
        return fields.confirmGuestPassword;
    case AccountField::email:
        return fields.email;
    case AccountField::name:
        return fields.name;
    case AccountField::address:
        return fields.address;
    case AccountField::address2:
        return fields.address2;
    case AccountField::cityName:
        return fields.cityName;
    case AccountField::stateName:
        return fields.stateName;
    case AccountField::countryName:
        return fields.countryName;
    case AccountField::zipCode:
        return fields.zipCode;
    }
    return fields.accountID;
}

// A set of fields that passes every check of a save.
inline AccountFields validAccountFields() {
    AccountFields fields;
    fields.accountID = QStringLiteral("griller");
    fields.password = QStringLiteral("secret1");
    fields.confirmPassword = QStringLiteral("secret1");
    fields.guestPassword = QStringLiteral("guest12");
    fields.confirmGuestPassword = QStringLiteral("guest12");
    fields.email = QStringLiteral("g@example.com");
    fields.name = QStringLiteral("Gina Griller");
    fields.address = QStringLiteral("1 Main St");
    fields.address2 = QStringLiteral("Apt 2");
    fields.cityName = QStringLiteral("Springfield");
    fields.stateName = QStringLiteral("OR");
    fields.countryName = QStringLiteral("USA");
    fields.zipCode = QStringLiteral("97477");
    return fields;
}

// The valid set with some fields changed.
inline AccountFields validAccountFieldsWith(std::initializer_list<std::pair<AccountField, QString>> changes) {
    AccountFields fields = validAccountFields();
    for (const auto &[field, text] : changes)
        fieldText(fields, field) = text;
    return fields;
}

// Every field empty.
inline AccountFields emptyAccountFields() {
    return AccountFields{};
}

// The thirteen fields, for going through all of them.
inline const AccountField allAccountFields[] = {
    AccountField::accountID,
    AccountField::password,
    AccountField::confirmPassword,
    AccountField::guestPassword,
    AccountField::confirmGuestPassword,
    AccountField::email,
    AccountField::name,
    AccountField::address,
    AccountField::address2,
    AccountField::cityName,
    AccountField::stateName,
    AccountField::countryName,
    AccountField::zipCode,
};
