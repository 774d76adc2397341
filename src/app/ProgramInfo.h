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

// The About box's title and message: name, version, what it was built for, the Qt version it runs on.
QString aboutTitle();
QString aboutMessage(const QString &qtVersion);

// What a support report holds. Only these facts, so it never carries an account password or a
// request's path; the traffic lines come from the traffic log, with its secrets hidden.
struct DiagnosticsFacts {
    QString qtVersion;
    QString operatingSystem;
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
