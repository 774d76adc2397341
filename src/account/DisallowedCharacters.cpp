/*
 * Looks for the four characters one by one and stops at the first it finds; an empty text gives
 * false.
 */
#include "DisallowedCharacters.h"

bool hasDisallowedRegistrationCharacters(const QString &text) {
    for (const QChar character : text) {
        if (character == QLatin1Char('#') || character == QLatin1Char('?') || character == QLatin1Char('/') ||
            character == QLatin1Char('%'))
            return true;
    }
    return false;
}
