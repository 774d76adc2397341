#pragma once

#include <QString>

// The two questions any text field answers about its current text. Each character counts only as
// itself: no fullwidth or other look-alike form is taken for it.

// True when the text holds "$" anywhere: the hub writes the spaces of a network name as "$".
bool hasDollarSign(const QString &text);

// True when the text holds "#", "?", "/" or "%" anywhere: the characters the account pane's typing
// filter reacts to.
bool hasDisallowedRegistrationCharacters(const QString &text);
