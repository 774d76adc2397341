/*
 * Counts an object's holds in a block shared by its HoldCount and the Hold tokens, so a token can
 * outlive the object.
 */
#include "Hold.h"

#include <utility>

struct Hold::Shared {
    int count = 0;
    bool live = true;
    std::function<void()> lastHoldGone;
};

Hold::Hold(std::shared_ptr<Shared> shared)
    : shared(std::move(shared)) {
    // Needs this->, since the move has emptied the parameter of the same name.
    ++this->shared->count;
}

Hold::~Hold() {
    release();
}

Hold &Hold::operator=(Hold &&other) noexcept {
    if (this != &other) {
        release();
        shared = std::move(other.shared);
    }
    return *this;
}

bool Hold::isLive() const {
    return shared && shared->live;
}

void Hold::release() {
    const std::shared_ptr<Shared> released = std::exchange(shared, nullptr);
    // With two holds out, the first release leaves 1 and calls nothing.
    if (!released || --released->count > 0 || !released->live || !released->lastHoldGone)
        return;
    released->lastHoldGone();
}

HoldCount::HoldCount()
    : shared(std::make_shared<Hold::Shared>()) {}

HoldCount::~HoldCount() {
    // Tokens still out keep the block and read this.
    shared->live = false;
    shared->lastHoldGone = nullptr;
}

Hold HoldCount::take() const {
    return Hold(shared);
}

int HoldCount::count() const {
    return shared->count;
}

void HoldCount::whenLastHoldGoes(std::function<void()> call) {
    shared->lastHoldGone = std::move(call);
}
