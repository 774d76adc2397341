/*
 * Runs a pane's code under a hold, released only after the outermost run's callback.
 */
#include "PaneEntry.h"

void PaneEntry::run(const std::function<void()> &code) {
    const Hold held = holds.take();
    ++depth;
    code();
    if (--depth == 0 && returned)
        returned();
}

void PaneEntry::keepAliveUntilDone() {
    if (!keptAlive.isLive())
        keptAlive = holds.take();
}
