#pragma once

#include <QString>

// The thirteen text fields of the Account Information pane, in the order of its form.
enum class AccountField {
    accountID,
    password,
    confirmPassword,
    guestPassword,
    confirmGuestPassword,
    email,
    name,
    address,
    address2,
    cityName,
    stateName,
    countryName,
    zipCode,
};

inline constexpr AccountField accountFieldsInFormOrder[] = {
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

// The texts of the thirteen fields at one moment, exactly as they stand.
struct AccountFields {
    QString accountID;
    QString password;
    QString confirmPassword;
    QString guestPassword;
    QString confirmGuestPassword;
    QString email;
    QString name;
    QString address;
    QString address2;
    QString cityName;
    QString stateName;
    QString countryName;
    QString zipCode;
};
