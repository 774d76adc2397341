/*
 * Keeps accounts and hubs in lists searched or counted from the front, and firmware versions in a
 * map by major number. Ids are decimal strings counted from 1, which leaves "0" free to mean none
 * in the answers of idOfLogin and registerHub. A hub is stored only for an account that find
 * knows, so the account has to be added first.
 */
#include "AccountStore.h"

// Does not look for a login already in use; hasLogin lets the caller ask first.
QString AccountStore::add(const Account &account) {
    const QString id = QString::number(++lastAccountId);
    accounts.append({id, account});
    return id;
}

std::optional<AccountStore::Account> AccountStore::find(const QString &id) const {
    for (const StoredAccount &stored : accounts) {
        if (stored.id == id)
            return stored.account;
    }
    return std::nullopt;
}

bool AccountStore::replace(const QString &id, const Account &account) {
    for (StoredAccount &stored : accounts) {
        if (stored.id == id) {
            stored.account = account;
            return true;
        }
    }
    return false;
}

bool AccountStore::hasLogin(const QString &accountLogin) const {
    for (const StoredAccount &stored : accounts) {
        if (stored.account.accountLogin == accountLogin)
            return true;
    }
    return false;
}

QString AccountStore::idOfLogin(const QString &loginOrEmail, const QString &password) const {
    // Without this, an empty name would match an account that has no e-mail.
    if (loginOrEmail.isEmpty())
        return QStringLiteral("0");
    for (const StoredAccount &stored : accounts) {
        const bool nameMatches =
            stored.account.accountLogin == loginOrEmail || stored.account.email == loginOrEmail;
        // A wrong password does not end the search, as a later account may share the e-mail.
        if (nameMatches && stored.account.password == password)
            return stored.id;
    }
    return QStringLiteral("0");
}

QString AccountStore::registerHub(const RegisteredHub &hub) {
    if (!find(hub.accountId))
        return QStringLiteral("0");
    registeredHubs.append(hub);
    // The id is the hub's position from 1, which stays unique because hubs are not removed.
    return QString::number(registeredHubs.size());
}

std::optional<QString> AccountStore::latestFirmwareOf(int major) const {
    const auto found = latestFirmware.constFind(major);
    if (found == latestFirmware.constEnd())
        return std::nullopt;
    return *found;
}
