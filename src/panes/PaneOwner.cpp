/*
 * Keeps the panes in a list and deletes retired ones from a zero-interval timer. Retiring an
 * unheld pane starts it, and so does the last hold going, in whichever order they come. The
 * timer's handler checks both conditions again before it deletes.
 */
#include "PaneOwner.h"

#include <algorithm>
#include <utility>

PaneOwner::PaneOwner() {
    deletion.setSingleShot(true);
    deletion.setInterval(0);
    connect(&deletion, &QTimer::timeout, this, &PaneOwner::deleteRetiredUnheldPanes);
}

PaneOwner::~PaneOwner() {
    letGoOfEverything();
}

void PaneOwner::letGoOfEverything() {
    deletion.stop();
    // Off the list first: what the panes take with them (views, links) finds the owner empty.
    std::vector<Kept> panes = std::exchange(kept, {});
    panes.clear();
}

void PaneOwner::keep(std::shared_ptr<QObject> pane, PaneEntry &entry) {
    const QObject *raw = pane.get();
    // Fires for a pane still in its tab too; the handler then finds it not retired and keeps it.
    entry.holdCount().whenLastHoldGoes([this] { deletion.start(); });
    entry.whenReturned([this, raw] { Q_EMIT paneCodeReturned(raw); });
    kept.push_back({std::move(pane), &entry.holdCount()});
}

void PaneOwner::retire(const QObject *pane) {
    const auto found =
        std::find_if(kept.begin(), kept.end(), [pane](const Kept &each) { return each.pane.get() == pane; });
    if (found == kept.end() || found->retired)
        return;
    found->retired = true;
    if (found->holds->count() == 0)
        deletion.start();
}

int PaneOwner::retiredCount() const {
    return int(std::count_if(kept.begin(), kept.end(), [](const Kept &each) { return each.retired; }));
}

void PaneOwner::deleteRetiredUnheldPanes() {
    // Moved out of the list before they die, so a destructor that reaches the owner cannot disturb
    // the loop.
    std::vector<Kept> unheld;
    for (auto each = kept.begin(); each != kept.end();) {
        if (each->retired && each->holds->count() == 0) {
            unheld.push_back(std::move(*each));
            each = kept.erase(each);
        } else {
            ++each;
        }
    }
    unheld.clear();
}
