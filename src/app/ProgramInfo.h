#pragma once

#include <QString>
#include <QStringList>

// What the program says about itself: its version, the About box, the support report.
namespace ProgramInfo {
// "1.0.0".
QString version();
// The account service host and the download site the program was built for.
QString serviceHost();
QString downloadSite();

// The About box's title and message: name, version, the account service in use (the host it was built
// for, or the one the demo gave), the download site, the Qt version it runs on.
QString aboutTitle();
QString aboutMessage(const QString &qtVersion, const QString &accountService);

// What a support report holds. Only these facts, so it never carries an account password or a
// request's path; the traffic lines come from the traffic log, with its secrets hidden.
struct DiagnosticsFacts {
    QString qtVersion;
    QString operatingSystem;
    // The account service in use, and what the network pre-check finds now.
    QString accountService;
    bool networkReachable = false;
    // Empty when no device is chosen.
    QString hubDevice;
    QString hubStatusText;
    QStringList trafficLines;
};
// The lines of traffic a report takes: the newest this many.
inline constexpr int diagnosticsTrafficLines = 200;
// The report as copied: one fact per line, then the traffic lines.
QString diagnosticsText(const DiagnosticsFacts &facts);
} // namespace ProgramInfo
