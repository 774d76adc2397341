#pragma once

#include <QString>

// White space of the account pane's rules is a field's white space (isFieldWhiteSpace): the tab and the
// Unicode space separators; line breaks are not white space here.

// The text without the white space at its end; leading white space stays.
QString withoutTrailingWhiteSpace(const QString &text);

// True when the text, once the white space at both of its ends is stripped, still holds white space.
bool textFieldContainsWhiteSpaces(const QString &text);
