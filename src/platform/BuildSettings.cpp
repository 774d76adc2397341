/*
 * Turns the build's macros into strings; each must expand to a string literal for QStringLiteral.
 */
#include "BuildSettings.h"

QString BuildSettings::version() {
    return QStringLiteral(GRILLORA_VERSION);
}

QString BuildSettings::serviceHost() {
    return QStringLiteral(GRILLORA_SERVICE_HOST);
}

QString BuildSettings::downloadSite() {
    return QStringLiteral(GRILLORA_DOWNLOAD_SITE);
}
