/*
 * Lets tests treat the members of AccountFields as a list they can loop over, compare, print and
 * change by enumerator. fieldText turns an AccountField into a reference to its member, and the
 * builders, the comparison and the printing go through it, while fieldObjectName gives the
 * matching widget name. The loops run over accountFieldsInFormOrder, so a new field needs a case
 * in both switches and a place in that list to take part.
 */
#pragma once

#include "AccountFields.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <initializer_list>
#include <utility>

// Needed for test data columns and QFETCH of this type. It has to stand at global scope, ahead of
// the code that uses the type in a QVariant.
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
    // Reached for a value that matches no case. The function has to return a reference to
    // something, so such a value reads and writes the account ID.
    return fields.accountID;
}

// Reuses the switch above by casting const away. The other overload only picks a member and writes
// nothing, and the result is const again.
inline const QString &fieldText(const AccountFields &fields, AccountField field) {
    return fieldText(const_cast<AccountFields &>(fields), field);
}

// The field's object name on the pane's form.
inline QString fieldObjectName(AccountField field) {
    switch (field) {
    case AccountField::accountID:
        return QStringLiteral("accountID");
    case AccountField::password:
        return QStringLiteral("password");
    case AccountField::confirmPassword:
        return QStringLiteral("confirmPassword");
    case AccountField::guestPassword:
        return QStringLiteral("guestPassword");
    case AccountField::confirmGuestPassword:
        return QStringLiteral("confirmGuestPassword");
    case AccountField::email:
        return QStringLiteral("email");
    case AccountField::name:
        return QStringLiteral("name");
    case AccountField::address:
        return QStringLiteral("address");
    case AccountField::address2:
        return QStringLiteral("address2");
    case AccountField::cityName:
        return QStringLiteral("cityName");
    case AccountField::stateName:
        return QStringLiteral("stateName");
    case AccountField::countryName:
        return QStringLiteral("countryName");
    case AccountField::zipCode:
        return QStringLiteral("zipCode");
    }
    // A value without a case gives a null name.
    return QString();
}

// A set of fields that passes every check of a save.
inline AccountFields validAccountFields() {
    // Both passwords have 7 units, above the minimum of 6, and differ from each other, so a test
    // that changes one field trips that field's check alone.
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
    // Changes are applied in list order, so the last one wins when a field is named twice.
    for (const auto &[field, text] : changes)
        fieldText(fields, field) = text;
    return fields;
}

// Every field empty.
inline AccountFields emptyAccountFields() {
    return AccountFields{};
}

// QString's comparison treats null and empty as equal, so a cleared widget matches a field that
// was never set.
inline bool operator==(const AccountFields &a, const AccountFields &b) {
    for (const AccountField field : accountFieldsInFormOrder) {
        if (fieldText(a, field) != fieldText(b, field))
            return false;
    }
    return true;
}

// Lets QCOMPARE print a set of fields.
inline char *toString(const AccountFields &fields) {
    QStringList parts;
    for (const AccountField field : accountFieldsInFormOrder)
        parts.append(fieldObjectName(field) + QStringLiteral("=\"") + fieldText(fields, field) +
                     QLatin1Char('"'));
    // QtTest releases the returned text with delete[], which fits qstrdup. The copy is also needed
    // because the UTF-8 bytes are a temporary that ends with this statement.
    return qstrdup(parts.join(QStringLiteral(", ")).toUtf8().constData());
}
