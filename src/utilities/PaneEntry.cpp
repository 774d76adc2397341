/*
 * Counts nested entries into the pane's code and settles the tab state when the outermost one
 * returns.
 */
#include "PaneEntry.h"

#include "HeldWhileRunning.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

PaneEntry::PaneEntry(std::function<bool()> stillKeepsTab, std::function<void(bool keeps)> tabKeepingChanged)
    : stillKeepsTab(std::move(stillKeepsTab))
    , tabKeepingChanged(std::move(tabKeepingChanged)) {}

void PaneEntry::run(const std::function<void()> &code) {
    const HeldWhileRunning held(pane);
    ++depth;
    code();
    if (--depth == 0)
        keepTab(stillKeepsTab());
}

void PaneEntry::keepTab(bool keeps) {
    // Only a change is told, so repeated calls with the same value stay silent.
    if (keepingTab == keeps)
        return;
    keepingTab = keeps;
    tabKeepingChanged(keeps);
}

void PaneEntry::keepAliveUntilDone() {
    keptAlive = pane.lock();
}

void PaneEntry::letGoWhenDone() {
    if (!keptAlive)
        return;
    // The queued function owns the hold and drops it when the event loop destroys it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [held = std::exchange(keptAlive, nullptr)] {}, Qt::QueuedConnection);
}
