/*
 * Turns the system's ordered UI languages into translation names and installs the first one that
 * loads from the embedded resources. install() walks the list from candidates(), and a name that
 * fails to load just moves it on to the next; when none loads, the source texts stay. The
 * application object must exist first, since it owns the translators.
 */
#include "ProgramTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
const QString ownTranslationsFolder = QStringLiteral(":/grillora/translations");
const QString ownTranslationPrefix = QStringLiteral("grillora-setup_");

bool installTranslation(const QString &name, const QString &folder) {
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    // Without this, a translator that was not installed would stay with the application object
    // until exit.
    delete translator;
    return false;
}
} // namespace

QStringList ProgramTranslations::candidates(const QStringList &uiLanguages) {
    const QString pseudo = QString::fromLatin1(pseudoLanguage);
    QStringList names;
    for (QString language : uiLanguages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // Tested before the base language: "en_XA" has the base "en", which would end the list.
        if (language.compare(pseudo, Qt::CaseInsensitive) == 0) {
            names.append(pseudo);
            continue;
        }
        const QString base = language.section(QLatin1Char('_'), 0, 0).toLower();
        if (base == QStringLiteral("en"))
            break;
        if (base.isEmpty() || base == QStringLiteral("c") || base == QStringLiteral("posix"))
            continue;
        if (!names.contains(language))
            names.append(language);
        // "de-DE" gives "de_DE", "de"; a following "de-AT" then adds only "de_AT".
        if (!names.contains(base))
            names.append(base);
    }
    return names;
}

void ProgramTranslations::install() {
    const QString pseudo = QString::fromLatin1(pseudoLanguage);
    for (const QString &name : candidates(QLocale::system().uiLanguages())) {
        if (!installTranslation(ownTranslationPrefix + name, ownTranslationsFolder))
            continue;
        // The result is not checked: without Qt's file the program's own texts still appear
        // translated.
        if (name != pseudo)
            installTranslation(QStringLiteral("qtbase_") + name,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
    }
}
