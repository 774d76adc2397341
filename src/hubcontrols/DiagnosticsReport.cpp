/*
 * Turns a filled-in Facts into the plain text of the support report. It looks nothing up itself
 * except the program's name and version, so the caller must gather the rest beforehand.
 */
#include "DiagnosticsReport.h"

#include "BuildSettings.h"
#include "ProgramInfo.h"

namespace {
// The order of the tests matters: with no route at all, a failed name lookup is only a
// consequence, so "not reachable" wins even when serviceNameNotFound is also set.
QString networkCheckLine(const DiagnosticsReport::Facts &facts) {
    if (!facts.networkReachable)
        return QStringLiteral("Network check: not reachable (a login says \"Wi-Fi not connected\")");
    if (facts.serviceNameNotFound)
        return QStringLiteral("Network check: a route to the internet, but the service's name could not be "
                              "looked up");
    return QStringLiteral("Network check: reachable");
}
} // namespace

QString DiagnosticsReport::text(const Facts &facts) {
    QStringList lines = {
        QStringLiteral("%1 %2").arg(ProgramInfo::applicationName, BuildSettings::version()),
        QStringLiteral("Qt %1").arg(facts.qtVersion),
        QStringLiteral("Operating system: %1").arg(facts.operatingSystem),
        QStringLiteral("Account service: %1").arg(facts.accountService),
        networkCheckLine(facts),
        facts.lastFailureCause.isEmpty() ? QStringLiteral("Last failed request: none")
                                         : QStringLiteral("Last failed request: %1, %2")
                                               .arg(facts.lastFailureTime, facts.lastFailureCause),
        QStringLiteral("Hub device: %1")
            .arg(facts.hubDevice.isEmpty() ? QStringLiteral("none chosen") : facts.hubDevice),
        QStringLiteral("Status bar: %1").arg(facts.hubStatusText),
        QStringLiteral("Hub traffic, the last %1 lines:").arg(trafficLines),
    };
    // Here trafficLines in the heading is the constant 200, while facts.trafficLines is the list.
    // The heading states the limit, not the count: with 3 lines logged it still says 200.
    lines += facts.trafficLines;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
