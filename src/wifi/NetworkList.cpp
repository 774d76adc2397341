#include "NetworkList.h"

QStringList oneEntryPerTitle(const QStringList &names) {
    QStringList titles;
    for (const QString &name : names) {
        titles.removeAll(name);
        titles.append(name);
    }
    return titles;
}
