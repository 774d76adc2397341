#pragma once

#include "HeldWhileRunning.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

// The ways into a pane's code and the pane's holds on itself (the model: PaneController.h). Every way in
// (a button, a link event the pane wraps, a flow's timer, signal or service reply) runs through run(),
// which holds the pane until the code has returned and lets go of it from the event loop, so an alert's
// nested event loop never frees the pane under the code that shows it. A flow that outlives the handler
// that began it (a pause, an upload) keeps the pane alive from keepAliveUntilDone to letGoWhenDone: the one
// hold of a pane on itself, let go of from the event loop, since it may be the last and the code that
// calls it still runs in the pane.
//
// The pane owns its entry, and create() hands it the pane's weak self once it is shared. A pane whose flow
// keeps its tab selected while it runs gives the entry that rule (keepTabWhile): when the outermost run
// returns, the entry asks it again and tells a change.
class PaneEntry {
public:
    void setPane(std::weak_ptr<QObject> sharedPane) { pane = std::move(sharedPane); }
    // The pane, null when it is not shared: the screen a service request keeps alive.
    std::shared_ptr<QObject> sharedPane() const { return pane.lock(); }

    void run(const std::function<void()> &code);

    void keepTabWhile(std::function<bool()> stillKeepsTab, std::function<void(bool keeps)> tabKeepingChanged);
    void keepTab(bool keeps);
    bool keepsTab() const { return keepingTab; }

    // Holding again is holding once; nothing is held while the pane is not shared.
    void keepAliveUntilDone();
    void letGoWhenDone() { keptAlive.reset(); }

private:
    std::weak_ptr<QObject> pane;
    std::optional<HeldWhileRunning> keptAlive;
    std::function<bool()> stillKeepsTab;
    std::function<void(bool keeps)> tabKeepingChanged;
    int depth = 0;
    bool keepingTab = false;
};
