#pragma once

#include <memory>

// A hold on an object shared through std::shared_ptr (a pane) for as long as its own code runs: made as
// that code is entered, it keeps the object alive, and once the code has returned the hold is let go of
// from the event loop. So the object is never freed under a handler still running in it (an alert's
// nested event loop runs whatever else is due, a tab's selection included), nor inside the signal of one
// of its own widgets or timers. Holds nothing when the object is not, or no longer, shared.
class HeldWhileRunning {
public:
    explicit HeldWhileRunning(const std::weak_ptr<const void> &object);
    ~HeldWhileRunning();

    HeldWhileRunning(const HeldWhileRunning &) = delete;
    HeldWhileRunning &operator=(const HeldWhileRunning &) = delete;

private:
    std::shared_ptr<const void> held;
};
