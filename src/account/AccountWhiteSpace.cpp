#include "AccountWhiteSpace.h"

#include "WhiteSpace.h"

QString withoutTrailingWhiteSpace(const QString &text) {
    qsizetype end = text.size();
    while (end > 0 && isFieldWhiteSpace(text.at(end - 1)))
        --end;
    return text.left(end);
}

bool textFieldContainsWhiteSpaces(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isFieldWhiteSpace(text.at(begin)))
        ++begin;
    while (end > begin && isFieldWhiteSpace(text.at(end - 1)))
        --end;
    for (qsizetype index = begin; index < end; ++index) {
        if (isFieldWhiteSpace(text.at(index)))
            return true;
    }
    return false;
}
