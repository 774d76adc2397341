/*
 * Keeps one table of security types, from which the list of titles and the lookup of codes are
 * both drawn. The untranslated name is the key throughout; shownTitle() is for display only, and
 * its result need not be found by codeOf().
 */
#include "SecurityTypes.h"

#include <QCoreApplication>

namespace {
constexpr int wep128Code = 1;
constexpr int wep64Code = 8;
} // namespace

const QList<SecurityTypes::SecurityType> &SecurityTypes::securityTypesDictionary() {
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid.
    static const QList<SecurityType> types = {
        {QStringLiteral(QT_TRANSLATE_NOOP("SecurityTypes", "Open")), 0},
        {QStringLiteral("WEP-128"), wep128Code},
        {QStringLiteral("WPA1"), 2},
        {QStringLiteral("WPA mixed"), 3},
        {QStringLiteral("WPA2"), 4},
        {QStringLiteral("WEP-64"), wep64Code},
    };
    return types;
}

QStringList SecurityTypes::securityTypeTitles() {
    // The empty title comes first, so a type's row in the list is one more than its index in the
    // table.
    QStringList titles{QString()};
    for (const SecurityType &type : securityTypesDictionary())
        titles.append(type.name);
    return titles;
}

QString SecurityTypes::shownTitle(const QString &title) {
    return title.isEmpty() ? title : QCoreApplication::translate("SecurityTypes", title.toUtf8().constData());
}

std::optional<int> SecurityTypes::codeOf(const QString &title) {
    for (const SecurityType &type : securityTypesDictionary()) {
        if (type.name == title)
            return type.code;
    }
    return std::nullopt;
}

bool SecurityTypes::takesWEPKey(std::optional<int> code) {
    // No code is treated like 0, the code of Open, which takes no WEP key.
    const int chosen = code.value_or(0);
    return chosen == wep128Code || chosen == wep64Code;
}
