#pragma once

#include <QString>
#include <QStringList>

// The support report that "Help" → "Copy diagnostics" puts on the clipboard.
namespace DiagnosticsReport {
// What a report holds. Only these facts, so it never carries an account password or a request's path;
// the traffic lines come from the traffic log, with its secrets hidden.
struct Facts {
    QString qtVersion;
    QString operatingSystem;
    // The account service in use, and what the network pre-check finds now.
    QString accountService;
    bool networkReachable = false;
    // The last failed request to the service, if any: when, and why in plain English; and whether it
    // was the service's name that could not be looked up (the route may still be reachable).
    QString lastFailureTime;
    QString lastFailureCause;
    bool serviceNameNotFound = false;
    // Empty when no device is chosen.
    QString hubDevice;
    QString hubStatusText;
    QStringList trafficLines;
};
// The lines of traffic a report takes: the newest this many.
inline constexpr int trafficLines = 200;
// The report as copied: the program's name and version, one fact per line, then the traffic lines.
QString text(const Facts &facts);
} // namespace DiagnosticsReport
