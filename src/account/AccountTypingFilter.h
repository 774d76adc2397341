#pragma once

#include <QString>

// The account pane's typing filter: what a field holds after a user's edit.
struct FilteredText {
    QString text;
    int cursorPosition = 0;
};

// The text with every "/", "?" and "#" removed (a "%" stays), and the cursor moved back by the characters
// removed before it, so that it stays after the last kept character of what was typed or pasted.
FilteredText withoutSlashQuestionMarkHash(const QString &text, int cursorPosition);
