/*
 * Compares the running macOS version with the oldest supported one when launch completes, and
 * shows an alert if it is too old. The alert does not end the program, and on other platforms the
 * launch notice does nothing.
 */
#include "GrilloraAppDelegate.h"

#include "Dialogs.h"
#include "OperatingSystemCheck.h"

#include <QMainWindow>
#include <QOperatingSystemVersion>
#include <algorithm>

GrilloraAppDelegate::GrilloraAppDelegate(QMainWindow *window, QObject *parent)
    : QObject(parent)
    , window(window) {}

void GrilloraAppDelegate::applicationDidFinishLaunching() {
#ifdef Q_OS_MACOS
    // QOperatingSystemVersion gives -1 for a part it could not read.
    const QOperatingSystemVersion version = QOperatingSystemVersion::current();
    // A part that could not be read counts as 0, so a wholly unread version is 0.0.0 and brings up
    // the alert.
    if (needsOperatingSystemUpgrade(std::max(version.majorVersion(), 0), std::max(version.minorVersion(), 0),
                                    std::max(version.microVersion(), 0)))
        displayUpdateOSAlert();
#endif
}

void GrilloraAppDelegate::displayUpdateOSAlert() {
    showAlert(tr("Operating System Upgrade Required"),
              tr("Please update to MAC OS 10.9 and above to use Grillora setup Program"));
}
