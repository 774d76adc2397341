#include "AccountWhiteSpace.h"

bool isAccountWhiteSpace(QChar character) {
    return character == QLatin1Char('\t') || character.category() == QChar::Separator_Space;
}

QString withoutTrailingWhiteSpace(const QString &text) {
    qsizetype end = text.size();
    while (end > 0 && isAccountWhiteSpace(text.at(end - 1)))
        --end;
    return text.left(end);
}

bool textFieldContainsWhiteSpaces(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isAccountWhiteSpace(text.at(begin)))
        ++begin;
    while (end > begin && isAccountWhiteSpace(text.at(end - 1)))
        --end;
    for (qsizetype index = begin; index < end; ++index) {
        if (isAccountWhiteSpace(text.at(index)))
            return true;
    }
    return false;
}
