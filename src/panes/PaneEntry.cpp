/*
 * Holds a pane while its code runs, counts nested runs, and reports when the pane starts or stops
 * keeping its tab.
 */
#include "PaneEntry.h"

#include <utility>

void PaneEntry::run(const std::function<void()> &code) {
    const HeldWhileRunning held(pane);
    ++depth;
    code();
    // Runs can nest, as when an alert's event loop lets a timer in: depth then goes 1, 2, 1, 0,
    // and the rule is asked only at 0. The hold above keeps the pane, and with it these members,
    // alive until after this check.
    if (--depth == 0 && stillKeepsTab)
        keepTab(stillKeepsTab());
}

void PaneEntry::keepTabWhile(std::function<bool()> stillKeepsTab,
                             std::function<void(bool keeps)> tabKeepingChanged) {
    this->stillKeepsTab = std::move(stillKeepsTab);
    this->tabKeepingChanged = std::move(tabKeepingChanged);
}

void PaneEntry::keepTab(bool keeps) {
    if (keepingTab == keeps)
        return;
    keepingTab = keeps;
    if (tabKeepingChanged)
        tabKeepingChanged(keeps);
}

void PaneEntry::keepAliveUntilDone() {
    // An expired pane is not stored, since an empty hold would still count as holding and block a
    // later one.
    if (!keptAlive && !pane.expired())
        keptAlive.emplace(pane);
}
