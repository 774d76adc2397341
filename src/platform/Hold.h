#pragma once

#include <functional>
#include <memory>

// Holds on one object whose owner decides when it ends (a pane: the pane kit's PaneOwner). The object
// keeps its HoldCount; whatever runs in it or waits to (its code, a flow that runs on, a request it has
// out, the hub's event in hand) takes a Hold, a token that counts as long as it lives. The owner never
// deletes an object it has retired while a hold is out: once the last one goes it is told
// (whenLastHoldGoes) and deletes the object on a later turn of the event loop.
//
// A hold owns no object, so letting go of it never deletes one, wherever that happens (a queued event
// the toolkit destroys as it shuts down included). An object that goes with holds still out (its owner
// let go of everything as the program ends) leaves them holding nothing: isLive() then says false, and
// whoever kept the hold to answer the object (the web client, the device link) drops the answer.
class Hold {
public:
    // Holds nothing.
    Hold() = default;
    ~Hold();

    Hold(Hold &&other) noexcept = default;
    Hold &operator=(Hold &&other) noexcept;
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;

    // The object held still lives (false for a hold on nothing).
    bool isLive() const;

private:
    friend class HoldCount;
    struct Shared;
    explicit Hold(std::shared_ptr<Shared> shared);
    void release();

    std::shared_ptr<Shared> shared;
};

// One object's holds; a member of the object, so it goes with it.
class HoldCount {
public:
    HoldCount();
    ~HoldCount();

    HoldCount(const HoldCount &) = delete;
    HoldCount &operator=(const HoldCount &) = delete;

    Hold take() const;
    int count() const;
    // Called as the last hold out goes (not as the object goes). It must not delete the object: its
    // code may still be on the stack.
    void whenLastHoldGoes(std::function<void()> call);

private:
    std::shared_ptr<Hold::Shared> shared;
};
