#pragma once

#include "StandinAccountService.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// The stand-in's accounts, registered hubs and latest firmware versions, in memory.
class AccountStore {
public:
    using Account = StandinAccountService::Account;
    using RegisteredHub = StandinAccountService::RegisteredHub;

    // Returns the new account's "Id".
    QString add(const Account &account);
    std::optional<Account> find(const QString &id) const;
    // False when there is no account with that id.
    bool replace(const QString &id, const Account &account);
    bool hasLogin(const QString &accountLogin) const;
    // The "Id" of the first account whose login name or e-mail and password match exactly; "0" when none.
    QString idOfLogin(const QString &loginOrEmail, const QString &password) const;

    // Returns the hub's "Id", or "0" when the account does not exist (nothing is stored then).
    QString registerHub(const RegisteredHub &hub);
    QList<RegisteredHub> hubs() const { return registeredHubs; }

    void setLatestFirmware(int major, const QString &version) { latestFirmware[major] = version; }
    std::optional<QString> latestFirmwareOf(int major) const;

private:
    struct StoredAccount {
        QString id;
        Account account;
    };
    QList<StoredAccount> accounts;
    int lastAccountId = 0;
    QList<RegisteredHub> registeredHubs;
    QMap<int, QString> latestFirmware;
};
