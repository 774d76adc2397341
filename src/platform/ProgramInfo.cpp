/*
 * Builds the About box's texts, translated in the ProgramInfo context.
 */
#include "ProgramInfo.h"

#include "BuildSettings.h"

#include <QCoreApplication>

QString ProgramInfo::aboutTitle() {
    return QCoreApplication::translate("ProgramInfo", "Grillora Setup");
}

QString ProgramInfo::aboutMessage(const QString &qtVersion, const QString &accountService) {
    // One arg() call fills all four places together, so a "%1" inside a value is not replaced
    // again.
    return QCoreApplication::translate("ProgramInfo",
                                       "Version %1\nAccount service: %2\nDownload site: %3\nQt %4")
        .arg(BuildSettings::version(), accountService, BuildSettings::downloadSite(), qtVersion);
}
