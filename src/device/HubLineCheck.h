#pragma once

#include <QString>

class DeviceLink;

// A press that needs the hub, made while the link holds no open port, is answered at once with the
// reason the status bar gives, instead of a time-out or nothing at all.
namespace HubLineCheck {
inline const char *const notReachableTitle = QT_TRANSLATE_NOOP("HubLineCheck", "The hub cannot be reached");

// The status bar's reason while the link's port is not open; a null string while it is.
QString reasonNotOpen(const DeviceLink &link);
// While the link's port is not open: the alert notReachableTitle with that reason, and true.
bool showsNotOpen(const DeviceLink &link);
// The alert notReachableTitle with the reason the status bar gives now (the hub went away while a pane
// waited for its answer), whether or not the link's port is open again by then; none while the program
// ends.
void showNotReachable(const DeviceLink &link);

inline const char *const inBootloaderTitle =
    QT_TRANSLATE_NOOP("HubLineCheck", "The hub is waiting in its bootloader");
inline const char *const inBootloaderReason =
    QT_TRANSLATE_NOOP("HubLineCheck", "The last firmware update of this hub did not finish, and the hub "
                                      "understands no other command until it has. In the Utilities tab, "
                                      "press Finish update.");
// While the chosen device has an unfinished firmware update (UnfinishedUpdateRecord): the alert
// inBootloaderTitle with inBootloaderReason, and true. Its commands would reach a bootloader.
bool showsWaitingInBootloader();
} // namespace HubLineCheck
