#pragma once

#include <QStringList>

// The titles the pop-up of nearby networks ends up with when the names are appended in order, one entry
// per title: appending a title that is listed already takes the earlier entry out and adds it at the
// end, so a name found more than once is listed once, at the place of its last occurrence.
QStringList oneEntryPerTitle(const QStringList &names);
