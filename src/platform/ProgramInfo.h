#pragma once

#include <QString>

// What the program says about itself: its name, the desktop entry it belongs to, the About box. It needs
// no application object and nothing of the windows.
namespace ProgramInfo {
inline const QString applicationName = QStringLiteral("Grillora Setup");
inline const QString desktopFileName = QStringLiteral("com.grillora.Setup");

// The About box's title and message: name, version, the account service in use (the host it was built
// for, or the one the demo gave), the download site, the Qt version it runs on.
QString aboutTitle();
QString aboutMessage(const QString &qtVersion, const QString &accountService);
} // namespace ProgramInfo
