/*
 * Checks a registration's three inputs, where the first failure decides the message, and puts them
 * in the order the service address needs.
 */
#include "RegistrationRules.h"

#include <QCoreApplication>

QString RegistrationRules::saveRefusal(const QString &name, const QString &accountID,
                                       const QString &macAddress) {
    // The messages in the user's language: the header's texts are the source.
    const auto translated = [](const QString &message) {
        // The header's text is itself the lookup key; translate() gives it back unchanged when no
        // translation is found.
        return QCoreApplication::translate("RegistrationRules", message.toUtf8().constData());
    };
    if (name.isEmpty())
        return translated(nameMissingMessage);
    if (accountID.isEmpty())
        return translated(accountMissingMessage);
    if (macAddress.isNull())
        return translated(macAddressMissingMessage);
    return QString();
}

QStringList RegistrationRules::registrationSegments(const QString &accountID, const QString &macAddress,
                                                    const QString &name) {
    // An address of "AB12\r\n" goes out as "AB12", while a name of " Patio " keeps both spaces.
    return {accountID, macAddress.trimmed(), name};
}
