/*
 * Formats the given facts as plain text with the traffic last, and looks up nothing itself apart
 * from the program's name and version.
 */
#include "DiagnosticsReport.h"

#include "BuildSettings.h"
#include "ProgramInfo.h"

QString DiagnosticsReport::text(const Facts &facts) {
    QStringList lines = {
        QStringLiteral("%1 %2").arg(ProgramInfo::applicationName, BuildSettings::version()),
        QStringLiteral("Qt %1").arg(facts.qtVersion),
        QStringLiteral("Operating system: %1").arg(facts.operatingSystem),
        QStringLiteral("Account service: %1").arg(facts.accountService),
        facts.networkReachable
            ? QStringLiteral("Network check: reachable")
            : QStringLiteral("Network check: not reachable (a login says \"Wi-Fi not connected\")"),
        QStringLiteral("Hub device: %1")
            .arg(facts.hubDevice.isEmpty() ? QStringLiteral("none chosen") : facts.hubDevice),
        QStringLiteral("Status bar: %1").arg(facts.hubStatusText),
        QStringLiteral("Hub traffic, the last %1 lines:").arg(trafficLines),
    };
    // Added untrimmed: the number in the heading is the namespace constant 200, not the length of
    // this list, so the caller has to keep to that limit.
    lines += facts.trafficLines;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
