#pragma once

#include <QStringList>

// The program's texts in the user's language: its own translations, embedded at build time, and Qt's for the
// standard buttons and dialogs. English is the source and needs none.
namespace ProgramTranslations {
// The made-up language whose translation lengthens and marks every text, to show what was left out or cut.
inline constexpr char pseudoLanguage[] = "en_XA";

// The translations to try for the user's languages, best first, as in "de_DE", then "de". It stops at the
// first English one: a later language is not wanted over the source texts.
QStringList candidates(const QStringList &uiLanguages);

// Installs the first of the candidates for the system's UI languages that the program has, and Qt's own
// for the same language. Needs the application object.
void install();
} // namespace ProgramTranslations
