/*
 * Rebuilds a text without its removed characters in one pass and corrects the cursor as it goes.
 */
#include "AccountTypingFilter.h"

namespace {
bool isRemoved(QChar character) {
    return character == QLatin1Char('/') || character == QLatin1Char('?') || character == QLatin1Char('#');
}
} // namespace

FilteredText withoutSlashQuestionMarkHash(const QString &text, int cursorPosition) {
    FilteredText filtered;
    filtered.text.reserve(text.size());
    filtered.cursorPosition = cursorPosition;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text.at(index);
        if (!isRemoved(character))
            filtered.text.append(character);
        else if (index < cursorPosition)
            --filtered.cursorPosition;
    }
    return filtered;
}
