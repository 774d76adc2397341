#pragma once

#include <QChar>
#include <QString>

// White space, in the two meanings the program's texts need; every rule that skips or finds white space
// uses one of these.

// In what the user types into a field: the tab and the Unicode space separators (the space among them).
// Line breaks are not white space here.
bool isFieldWhiteSpace(QChar character);
// The text without the field white space at its ends; white space inside and line breaks stay.
QString withoutFieldWhiteSpaceAtEnds(const QString &text);

// Before a number is read, from the hub's answers or from a field: space, tab, LF, VT, FF and CR, as C's
// number reading skips them.
bool isNumberWhiteSpace(QChar character);
