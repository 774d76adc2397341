/*
 * Hands out the installed dialogs, or else one set of message boxes built once and kept.
 */
#include "Dialogs.h"

#include "MessageBoxDialogs.h"

namespace {
Dialogs *installedDialogs = nullptr;
}

Dialogs &Dialogs::current() {
    static MessageBoxDialogs messageBoxes;
    return installedDialogs ? *installedDialogs : messageBoxes;
}

void Dialogs::install(Dialogs *dialogs) {
    installedDialogs = dialogs;
}
