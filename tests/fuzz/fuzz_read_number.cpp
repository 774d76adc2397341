// The number reading rule over any text: never NaN, and exactly what the C library's strtod gives for the
// longest leading number (white space, sign, digits, point, digits) cut out by hand; text without one reads
// 0. The throttle shown for the text is that number times 1.5, rounded half away from zero.
//
// Input: one byte choosing the text form, then the text.

#include "AnswerDecoding.h"
#include "FuzzTarget.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {
bool isDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

// The leading number, cut out in ASCII, or empty when there is none.
std::string leadingNumber(const QString &text) {
    qsizetype position = 0;
    while (position < text.size() &&
           (text[position] == u' ' || (text[position] >= u'\t' && text[position] <= u'\r')))
        ++position;
    std::string number;
    if (position < text.size() && (text[position] == u'+' || text[position] == u'-'))
        number += char(text[position++].unicode());
    bool anyDigit = false;
    while (position < text.size() && isDigit(text[position])) {
        number += char(text[position++].unicode());
        anyDigit = true;
    }
    if (position < text.size() && text[position] == u'.') {
        number += '.';
        ++position;
        while (position < text.size() && isDigit(text[position])) {
            number += char(text[position++].unicode());
            anyDigit = true;
        }
    }
    return anyDigit ? number : std::string();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Fuzz::Input input(data, size);
    const bool asUtf16 = (input.takeByte() & 1) != 0;
    const QString text = Fuzz::textFrom(input.rest(), asUtf16);

    const double read = AnswerDecoding::readNumber(text);
    Fuzz::check(!std::isnan(read), "a number read is never NaN", input.all());

    const std::string number = leadingNumber(text);
    // The program never changes LC_NUMERIC, so strtod's decimal point is ".".
    const double expected = number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
    Fuzz::check(read == expected, "the number read is strtod's value of the leading number", input.all());

    const QString shown = AnswerDecoding::throttleDisplayText(text);
    const QString expectedShown = QString::number(std::round(expected * 1.5) + 0.0, 'f', 0);
    Fuzz::check(shown == expectedShown, "the throttle shown is the number times 1.5, rounded", input.all());
    return 0;
}
