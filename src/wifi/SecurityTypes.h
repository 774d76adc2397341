#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The network security types the hub knows, by the name the pane lists them under, with the one-byte
// code the hub is given for each. The codes are not consecutive: 5 to 7 are not used.
namespace SecurityTypes {
struct SecurityType {
    QString name;
    int code = 0;
};

// Open 0, WEP-128 1, WPA1 2, WPA mixed 3, WPA2 4, WEP-64 8, in the order the pane lists them.
const QList<SecurityType> &securityTypesDictionary();
// The titles of the security-type list: an empty one (no type chosen yet) and then the six names.
QStringList securityTypeTitles();
// A listed name as the user reads it (the others are the same in every language).
QString shownTitle(const QString &title);
// The code of a listed name; none for the empty title or any other text.
std::optional<int> codeOf(const QString &title);
// The two WEP types (1 and 8) take a key; every other type, and none, takes a password.
bool takesWEPKey(std::optional<int> code);
} // namespace SecurityTypes
