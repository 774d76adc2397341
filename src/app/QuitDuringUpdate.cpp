/*
 * Decides whether a quit or a session end may go ahead, from two flags: an update is running, and
 * quitting was agreed to. Both paths share the agreement, so a yes given in one also counts in the
 * other.
 */
#include "QuitDuringUpdate.h"

#include "Dialogs.h"

#include <QCoreApplication>

QString QuitDuringUpdate::question() {
    return QCoreApplication::translate("QuitDuringUpdate",
                                       "The hub's firmware is being updated. Do you want to quit anyway?");
}

QString QuitDuringUpdate::explanation() {
    return QCoreApplication::translate(
        "QuitDuringUpdate", "If the program quits now, the hub's firmware is left incomplete and the "
                            "hub may not start until its firmware is updated again.");
}

void QuitDuringUpdate::setUpdateRunning(bool running) {
    updateRunning = running;
    // An agreement given during an earlier update must not carry over to this one.
    if (running)
        quitAgreed = false;
}

bool QuitDuringUpdate::mayQuit() {
    if (!updateRunning || quitAgreed)
        return true;
    // A No is stored as false, so the next attempt to quit asks again.
    quitAgreed = Dialogs::current().askYesNo(question(), explanation(), Dialogs::DefaultAnswer::No);
    return quitAgreed;
}

bool QuitDuringUpdate::cancelsSessionEnd(const std::function<bool()> &allowsInteraction) {
    if (!updateRunning || quitAgreed)
        return false;
    // The session ends whatever the program does; the program goes with it.
    if (!allowsInteraction()) {
        // Counts as agreement, so that a window closing afterwards does not ask.
        quitAgreed = true;
        return false;
    }
    return !mayQuit();
}
