/*
 * Keeps one process-wide set of login strings and sends every change of them through a single
 * private write(), which stores the value and then tells the observer. The static getters and
 * setters forward to the shared instance's own accessors. On top of the login flag lies a typed
 * layer that converts between LoginPath and the stored text, so both views read and write the same
 * field.
 */
#include "GlobalVariables.h"

GlobalVariables &GlobalVariables::sharedInstance() {
    static GlobalVariables instance;
    return instance;
}

GlobalVariables::LoginPath GlobalVariables::loginPathOfFlag(const QString &flag) {
    // The match is exact: "1" gives LoggedIn, while " 1", "true" and a null flag all end as
    // Unknown.
    if (flag == QLatin1String("1"))
        return LoginPath::LoggedIn;
    if (flag == QLatin1String("0"))
        return LoginPath::NewAccount;
    return LoginPath::Unknown;
}

QString GlobalVariables::flagOfLoginPath(LoginPath path) {
    switch (path) {
    case LoginPath::LoggedIn:
        return QStringLiteral("1");
    case LoginPath::NewAccount:
        return QStringLiteral("0");
    // Unknown leaves the switch for the null string below, so a flag such as "2", read as a path
    // and written back, becomes null.
    case LoginPath::Unknown:
        break;
    }
    return QString();
}

GlobalVariables::LoginPath GlobalVariables::loginPath() {
    return loginPathOfFlag(getUserIsLoggedIn());
}

void GlobalVariables::setLoginPath(LoginPath path) {
    setUserIsLoggedIn(flagOfLoginPath(path));
}

void GlobalVariables::write(QString &field, const QString &fieldName, const QString &value) {
    // Stored before the observer is called, so an observer that reads the field sees the new
    // value. It is called even when the value has not changed.
    field = value;
    if (writeObserver)
        writeObserver(fieldName, value);
}

void GlobalVariables::setWriteObserver(WriteObserver observer) {
    // The observer sits in the shared instance beside the fields, so there is one for all of them
    // and a new one replaces the last.
    sharedInstance().writeObserver = std::move(observer);
}

void GlobalVariables::setStrGlobalAccountID(const QString &value) {
    // The observer gets this accessor-style name, not the member's own name, so renaming the
    // member does not change what it hears.
    write(globalAccountID, QStringLiteral("strGlobalAccountID"), value);
}

void GlobalVariables::setStrUserIsLoggedIn(const QString &value) {
    write(userIsLoggedIn, QStringLiteral("strUserIsLoggedIn"), value);
}

void GlobalVariables::setStrGlobalTempType(const QString &value) {
    write(globalTempType, QStringLiteral("strGlobalTempType"), value);
}

void GlobalVariables::setStrGlobalMobileDeviceID(const QString &value) {
    write(globalMobileDeviceID, QStringLiteral("strGlobalMobileDeviceID"), value);
}

void GlobalVariables::setStrGlobalDeviceToken(const QString &value) {
    write(globalDeviceToken, QStringLiteral("strGlobalDeviceToken"), value);
}

void GlobalVariables::setStrGlobalIsGuest(const QString &value) {
    write(globalIsGuest, QStringLiteral("strGlobalIsGuest"), value);
}

QString GlobalVariables::getGlobalAccountID() {
    // Returned by value, so the caller's string stays the same after a later write, unlike the
    // reference from strGlobalAccountID().
    return sharedInstance().strGlobalAccountID();
}

void GlobalVariables::setGlobalAccountID(const QString &accountID) {
    sharedInstance().setStrGlobalAccountID(accountID);
}

QString GlobalVariables::getUserIsLoggedIn() {
    return sharedInstance().strUserIsLoggedIn();
}

void GlobalVariables::setUserIsLoggedIn(const QString &flag) {
    // The text is stored unchecked; loginPath() gives it a meaning only when it is read.
    sharedInstance().setStrUserIsLoggedIn(flag);
}

QString GlobalVariables::getGlobalTempType() {
    return sharedInstance().strGlobalTempType();
}

void GlobalVariables::setGlobalTempType(const QString &tempType) {
    sharedInstance().setStrGlobalTempType(tempType);
}

QString GlobalVariables::getGlobalMobileDeviceID() {
    return sharedInstance().strGlobalMobileDeviceID();
}

void GlobalVariables::setGlobalMobileDeviceID(const QString &mobileDeviceID) {
    sharedInstance().setStrGlobalMobileDeviceID(mobileDeviceID);
}

QString GlobalVariables::getGlobalDeviceToken() {
    return sharedInstance().strGlobalDeviceToken();
}

void GlobalVariables::setGlobalDeviceToken(const QString &deviceToken) {
    sharedInstance().setStrGlobalDeviceToken(deviceToken);
}

QString GlobalVariables::getGlobalIsGuest() {
    return sharedInstance().strGlobalIsGuest();
}

void GlobalVariables::setGlobalIsGuest(const QString &isGuest) {
    sharedInstance().setStrGlobalIsGuest(isGuest);
}
