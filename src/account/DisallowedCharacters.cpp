#include "DisallowedCharacters.h"

bool hasDollarSign(const QString &text) {
    return text.contains(QLatin1Char('$'));
}

bool hasDisallowedRegistrationCharacters(const QString &text) {
    for (const QChar character : text) {
        if (character == QLatin1Char('#') || character == QLatin1Char('?') || character == QLatin1Char('/') ||
            character == QLatin1Char('%'))
            return true;
    }
    return false;
}
