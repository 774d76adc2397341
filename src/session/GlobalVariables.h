#pragma once

#include <QString>
#include <functional>

// The process-wide login state through which the screens hand on the identity of the account: one
// instance per process, made on first use. Every field starts null and is never reset (there is no
// log-out). Only the main thread touches it.
//
// Flags are text and are compared by exact equality: "1" and "0", and a null flag equals neither. The
// screens read and write the login flag through LoginPath; the text accessors stay for what reads the
// flag as it is stored.
class GlobalVariables {
public:
    // How the user came into the setup window: the login flag "1" (logged in, or saved an account) and
    // "0" (the new-account path); Unknown for any other flag, a null one included.
    enum class LoginPath { Unknown, LoggedIn, NewAccount };

    static GlobalVariables &sharedInstance();

    static LoginPath loginPath();
    // Writes "1" or "0"; Unknown writes a null flag.
    static void setLoginPath(LoginPath path);
    static LoginPath loginPathOfFlag(const QString &flag);
    static QString flagOfLoginPath(LoginPath path);

    // The account service's "Id" of the current account record (not the login name the user types).
    static QString getGlobalAccountID();
    static void setGlobalAccountID(const QString &accountID);
    // "1": logged in or saved an account; "0": came in through the new-account path.
    static QString getUserIsLoggedIn();
    static void setUserIsLoggedIn(const QString &flag);
    // The last four are part of the login state but no screen uses them.
    static QString getGlobalTempType();
    static void setGlobalTempType(const QString &tempType);
    static QString getGlobalMobileDeviceID();
    static void setGlobalMobileDeviceID(const QString &mobileDeviceID);
    static QString getGlobalDeviceToken();
    static void setGlobalDeviceToken(const QString &deviceToken);
    static QString getGlobalIsGuest();
    static void setGlobalIsGuest(const QString &isGuest);

    const QString &strGlobalAccountID() const { return globalAccountID; }
    void setStrGlobalAccountID(const QString &value);
    const QString &strUserIsLoggedIn() const { return userIsLoggedIn; }
    void setStrUserIsLoggedIn(const QString &value);
    const QString &strGlobalTempType() const { return globalTempType; }
    void setStrGlobalTempType(const QString &value);
    const QString &strGlobalMobileDeviceID() const { return globalMobileDeviceID; }
    void setStrGlobalMobileDeviceID(const QString &value);
    const QString &strGlobalDeviceToken() const { return globalDeviceToken; }
    void setStrGlobalDeviceToken(const QString &value);
    const QString &strGlobalIsGuest() const { return globalIsGuest; }
    void setStrGlobalIsGuest(const QString &value);

    // Hears every write, after it was made, with the field's name ("strGlobalAccountID", ...), so that
    // tests can follow the order of writes. An empty function stops it.
    using WriteObserver = std::function<void(const QString &fieldName, const QString &value)>;
    static void setWriteObserver(WriteObserver observer);

    GlobalVariables(const GlobalVariables &) = delete;
    GlobalVariables &operator=(const GlobalVariables &) = delete;

private:
    GlobalVariables() = default;
    void write(QString &field, const QString &fieldName, const QString &value);

    QString globalAccountID;
    QString userIsLoggedIn;
    QString globalTempType;
    QString globalMobileDeviceID;
    QString globalDeviceToken;
    QString globalIsGuest;
    WriteObserver writeObserver;
};
