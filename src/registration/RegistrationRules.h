#pragma once

#include <QString>
#include <QStringList>

// What the Register Grillora pane checks before it registers the hub, and what it sends.
namespace RegistrationRules {
inline const QString nameMissingMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("RegistrationRules", "Please name your Grillora"));
inline const QString accountMissingMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("RegistrationRules", "Please save your account information first"));
inline const QString macAddressMissingMessage = QStringLiteral(QT_TRANSLATE_NOOP(
    "RegistrationRules", "Failed to retrieve Mac Address of the Grillora. Please try again"));

// The message of the first check a save fails, in this order: the name is the empty string (a name of
// spaces passes), there is no current account ID (null or empty), the hub's MAC address is not known
// (null). A null string when the hub may be registered.
QString saveRefusal(const QString &name, const QString &accountID, const QString &macAddress);

// The segments of "insertAccountGrilloras/": the account ID, the MAC address with white space and line
// breaks trimmed from both ends, and the name exactly as typed.
QStringList registrationSegments(const QString &accountID, const QString &macAddress, const QString &name);
} // namespace RegistrationRules
