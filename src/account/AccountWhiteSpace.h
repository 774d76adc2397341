#pragma once

#include <QChar>
#include <QString>

// White space of the account pane's rules: the tab and the Unicode space separators (the space among
// them). Line breaks are not white space here.
bool isAccountWhiteSpace(QChar character);

// The text without the white space at its end; leading white space stays.
QString withoutTrailingWhiteSpace(const QString &text);

// True when the text, once the white space at both of its ends is stripped, still holds white space.
bool textFieldContainsWhiteSpaces(const QString &text);
