#include "WhiteSpace.h"

bool isFieldWhiteSpace(QChar character) {
    return character == QLatin1Char('\t') || character.category() == QChar::Separator_Space;
}

bool isNumberWhiteSpace(QChar character) {
    const char16_t code = character.unicode();
    return code == u' ' || (code >= u'\t' && code <= u'\r');
}
