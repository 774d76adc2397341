#pragma once

#include "HeldWhileRunning.h"

#include <memory>
#include <optional>

// A flow's hold on the pane it runs in, for as long as the flow runs past the code that started it (a
// pause, an upload): replacing the pane in its tab then cuts neither short. The pane keeps it as a
// member, so it is the one hold of a pane on itself, and it lasts only from keep to letGo: letGo lets go
// of the pane from the event loop (HeldWhileRunning), since it may be the last hold and the code that
// calls it still runs in the pane.
class PaneKeepAlive {
public:
    // Holds the pane from now on (holding again is holding once); nothing when it is not, or no longer,
    // shared.
    void keep(const std::weak_ptr<const void> &pane) {
        if (!held)
            held.emplace(pane);
    }
    void letGo() { held.reset(); }
    bool keeps() const { return held.has_value(); }

private:
    std::optional<HeldWhileRunning> held;
};
