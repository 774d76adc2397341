/*
 * Builds the demo's sample account, with a guest password drawn afresh on each call.
 */
#include "DemoAccount.h"

#include <QRandomGenerator>

StandinAccountService::Account demoAccount(const QString &password) {
    StandinAccountService::Account account;
    account.accountLogin = demoAccountLogin;
    account.password = password;
    account.guestPassword = randomDemoPassword();
    account.email = QStringLiteral("demo@example.com");
    account.name = QStringLiteral("Dana Demo");
    account.address1 = QStringLiteral("12 Ember Lane");
    account.address2 = QStringLiteral("Apartment 3");
    account.city = QStringLiteral("Springfield");
    account.state = QStringLiteral("IL");
    account.country = QStringLiteral("USA");
    account.zipCode = QStringLiteral("62701");
    return account;
}

QString randomDemoPassword() {
    // 57 characters: I, O, l, 0 and 1 are left out because they are easily misread. bounded()
    // excludes its upper limit, so the index runs from 0 to 56 and at() stays in range.
    static const QString alphabet =
        QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    constexpr int length = 16;
    QString password;
    password.reserve(length);
    for (int i = 0; i < length; ++i)
        password.append(alphabet.at(QRandomGenerator::system()->bounded(int(alphabet.size()))));
    return password;
}
