/*
 * Supplies the program's facts as text: values fixed at build time, and the About message and
 * support report put together from them and from what the caller passes in. The report reads no
 * device, network or log itself, so its facts are as current as the caller made them.
 */
#include "ProgramInfo.h"

#include "GrilloraApplication.h"

QString ProgramInfo::version() {
    return QStringLiteral(GRILLORA_VERSION);
}

QString ProgramInfo::serviceHost() {
    return QStringLiteral(GRILLORA_SERVICE_HOST);
}

QString ProgramInfo::downloadSite() {
    return QStringLiteral(GRILLORA_DOWNLOAD_SITE);
}

QString ProgramInfo::aboutTitle() {
    return GrilloraApplication::applicationName;
}

QString ProgramInfo::aboutMessage(const QString &qtVersion, const QString &accountService) {
    // All four values go into one arg() call, so a value that itself contains "%1" is not
    // substituted again.
    return QStringLiteral("Version %1\nAccount service: %2\nDownload site: %3\nQt %4")
        .arg(version(), accountService, downloadSite(), qtVersion);
}

QString ProgramInfo::diagnosticsText(const DiagnosticsFacts &facts) {
    QStringList lines = {
        QStringLiteral("%1 %2").arg(GrilloraApplication::applicationName, version()),
        QStringLiteral("Qt %1").arg(facts.qtVersion),
        QStringLiteral("Operating system: %1").arg(facts.operatingSystem),
        QStringLiteral("Account service: %1").arg(facts.accountService),
        facts.networkReachable
            ? QStringLiteral("Network check: reachable")
            : QStringLiteral("Network check: not reachable (a login says \"Wi-Fi not connected\")"),
        QStringLiteral("Hub device: %1")
            .arg(facts.hubDevice.isEmpty() ? QStringLiteral("none chosen") : facts.hubDevice),
        QStringLiteral("Status bar: %1").arg(facts.hubStatusText),
        QStringLiteral("Hub traffic, the last %1 lines:").arg(diagnosticsTrafficLines),
    };
    // The lines are added as given, without a cut to the 200 named in the heading; keeping to that
    // number is up to the caller.
    lines += facts.trafficLines;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
