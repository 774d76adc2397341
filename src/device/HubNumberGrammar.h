#pragma once

#include <QString>

// How the hub writes a number, and how the settings fields that hand one to it are read.
namespace HubNumberGrammar {
// The parts of the decimal number a text begins with: after leading white space (isNumberWhiteSpace), an
// optional sign, the ASCII digits of the whole part, then a "." and the digits of the fraction. Either run
// of digits may be empty; no exponent, hexadecimal, "inf" or "nan".
struct LeadingNumber {
    bool negative = false;
    QString wholeDigits;
    QString fractionDigits;

    bool hasDigits() const { return !wholeDigits.isEmpty() || !fractionDigits.isEmpty(); }
};

LeadingNumber leadingNumber(const QString &text);
} // namespace HubNumberGrammar
