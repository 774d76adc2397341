/*
 * Splits the start of a text into sign, whole digits and fraction digits in one pass from left to
 * right, without converting them to a number. The digits stay text, so leading and trailing zeros
 * survive and no length overflows.
 */
#include "HubNumberGrammar.h"

#include "WhiteSpace.h"

namespace {
// QChar::isDigit would also accept the decimal digits of other scripts.
bool isAsciiDigit(QChar character) {
    return character.unicode() >= u'0' && character.unicode() <= u'9';
}

qsizetype skipDigits(const QString &text, qsizetype position) {
    while (position < text.size() && isAsciiDigit(text.at(position)))
        ++position;
    return position;
}
} // namespace

// " -12.50 C" gives negative, "12" and "50"; ".5" gives an empty whole part and "5"; "1e3" stops
// after "1".
HubNumberGrammar::LeadingNumber HubNumberGrammar::leadingNumber(const QString &text) {
    LeadingNumber number;
    qsizetype position = 0;
    while (position < text.size() && isNumberWhiteSpace(text.at(position)))
        ++position;
    if (position < text.size() && (text.at(position) == u'+' || text.at(position) == u'-')) {
        number.negative = text.at(position) == u'-';
        ++position;
    }
    const qsizetype wholeEnd = skipDigits(text, position);
    number.wholeDigits = text.mid(position, wholeEnd - position);
    if (wholeEnd < text.size() && text.at(wholeEnd) == u'.') {
        const qsizetype fractionEnd = skipDigits(text, wholeEnd + 1);
        number.fractionDigits = text.mid(wholeEnd + 1, fractionEnd - wholeEnd - 1);
    }
    return number;
}
