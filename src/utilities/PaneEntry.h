#pragma once

#include <QObject>
#include <functional>
#include <memory>

// The ways into the Utilities pane's code and what holds the pane: the pane's own handlers and those of
// its flows (the version check's pauses and service reply, the upload's signals) all run through run(),
// which holds the pane until the code has returned and lets go of it from the event loop, so an alert's
// nested event loop never frees the pane under the code that shows it. Across a pause or an upload, which
// outlive the handler that began them, keepAliveUntilDone holds the pane until letGoWhenDone.
//
// The pane owns its entry and hands it its weak self once it is shared. When the outermost run returns,
// the entry asks the pane whether it still keeps its tab (the rule given to it) and tells a change.
class PaneEntry {
public:
    PaneEntry(std::function<bool()> stillKeepsTab, std::function<void(bool keeps)> tabKeepingChanged);

    void setPane(std::weak_ptr<QObject> sharedPane) { pane = std::move(sharedPane); }
    // The pane, null when it is not shared: the screen a service request keeps alive.
    std::shared_ptr<QObject> sharedPane() const { return pane.lock(); }

    void run(const std::function<void()> &code);
    void keepTab(bool keeps);
    bool keepsTab() const { return keepingTab; }

    void keepAliveUntilDone();
    // The release runs from the event loop: this may be the last owner, and the code that calls this holds
    // the pane until it has returned (run).
    void letGoWhenDone();

private:
    std::function<bool()> stillKeepsTab;
    std::function<void(bool keeps)> tabKeepingChanged;
    std::weak_ptr<QObject> pane;
    std::shared_ptr<QObject> keptAlive;
    int depth = 0;
    bool keepingTab = false;
};
