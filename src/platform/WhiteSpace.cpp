/*
 * Tests characters against two sets of white space and trims field text by moving two indices
 * inward.
 */
#include "WhiteSpace.h"

bool isFieldWhiteSpace(QChar character) {
    return character == QLatin1Char('\t') || character.category() == QChar::Separator_Space;
}

QString withoutFieldWhiteSpaceAtEnds(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isFieldWhiteSpace(text.at(begin)))
        ++begin;
    // For three spaces begin is already 3 here, so the loop does not run and the result is empty.
    while (end > begin && isFieldWhiteSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool isNumberWhiteSpace(QChar character) {
    const char16_t code = character.unicode();
    // Tab to CR is the unbroken range 0x09 to 0x0D.
    return code == u' ' || (code >= u'\t' && code <= u'\r');
}
