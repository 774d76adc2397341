#pragma once

#include <QString>

// The question the account pane's fields answer about their current text (the "$" question is the hub's:
// hasDollarSign in HubSettingRules.h). Each character counts only as itself: no fullwidth or other
// look-alike form is taken for it.

// True when the text holds "#", "?", "/" or "%" anywhere: the characters the account pane's typing
// filter reacts to.
bool hasDisallowedRegistrationCharacters(const QString &text);
