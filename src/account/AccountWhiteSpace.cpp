/*
 * Trims and searches field texts with the same white space test.
 */
#include "AccountWhiteSpace.h"

#include "WhiteSpace.h"

#include <algorithm>

QString withoutTrailingWhiteSpace(const QString &text) {
    qsizetype end = text.size();
    // The test of end comes first, so an empty or all-white text stops at 0 without reading index
    // -1.
    while (end > 0 && isFieldWhiteSpace(text.at(end - 1)))
        --end;
    return text.left(end);
}

bool textFieldContainsWhiteSpaces(const QString &text) {
    const QString inner = withoutFieldWhiteSpaceAtEnds(text);
    return std::any_of(inner.cbegin(), inner.cend(), isFieldWhiteSpace);
}
