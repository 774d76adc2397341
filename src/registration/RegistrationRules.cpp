#include "RegistrationRules.h"

QString RegistrationRules::saveRefusal(const QString &name, const QString &accountID,
                                       const QString &macAddress) {
    if (name.isEmpty())
        return nameMissingMessage;
    if (accountID.isEmpty())
        return accountMissingMessage;
    if (macAddress.isNull())
        return macAddressMissingMessage;
    return QString();
}

QStringList RegistrationRules::registrationSegments(const QString &accountID, const QString &macAddress,
                                                    const QString &name) {
    return {accountID, macAddress.trimmed(), name};
}
