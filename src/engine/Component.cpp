// Component lifecycle bookkeeping and its shortcuts into the engine's timers.
#include "engine/Component.h"

#include "engine/ComponentScope.h"
#include "engine/Engine.h"
#include "platform/Log.h"

namespace eng {

// Drives a component's hooks from the state of its object. refresh() compares whether the
// component should be live with whether it is and runs the hooks that close the gap, while start()
// waits in the engine's queue. Hooks run inside a ComponentScope, and timers and sequences are
// handed to the engine.
Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_) refresh();
}

bool Component::call(std::string_view, const Arg&) { return false; }

void Component::refresh() {
    if (destroyed_ || !owner_) return;
    ComponentScope scope(this);
    bool objectActive = owner_->isLive() && owner_->activeInHierarchy();
    if (objectActive && !awoken_) {
        // Set before the hook, so a refresh() from inside awake() cannot wake the component twice.
        awoken_ = true;
        awake();
        // awake() may have hidden the object, so its state is read again.
        objectActive = owner_->isLive() && owner_->activeInHierarchy();
    }
    bool want = objectActive && enabled_ && !destroyed_;
    if (want && !active_) {
        active_ = true;
        if (!started_ && !startQueued_) {
            startQueued_ = true;
            Engine::get().queueStart(this);
        }
        onEnable();
    } else if (!want && active_) {
        active_ = false;
        onDisable();
    }
    // Hiding the object stops its sequences; disabling only the component leaves them running.
    if (!objectActive && ownsSequences_) {
        ownsSequences_ = false;
        Engine::get().sequences().stopAll(this);
    }
    // Joins or leaves the per-frame calls; also after a move, which takes the whole subtree out of them.
    if (inUpdates_ || (active_ && started_)) Engine::get().syncUpdate(this);
}

void Component::runStart() {
    ComponentScope scope(this);
    started_ = true;
    start();
    if (active_) Engine::get().syncUpdate(this);
}

void Component::runUpdate() {
    ComponentScope scope(this);
    update();
    // The base update() sets this flag, so a component without its own update() is noticed on its
    // first call.
    if (noUpdate_) Engine::get().syncUpdate(this);
}

void Component::runDestroy() {
    if (destroyed_) return;
    ComponentScope scope(this);
    if (active_) {
        active_ = false;
        onDisable();
    }
    // Set between the two hooks: onDisable() still sees a live component, while a refresh() during
    // onDestroy() returns at once.
    destroyed_ = true;
    if (inUpdates_) Engine::get().syncUpdate(this);
    onDestroy();
    if (ownsSequences_) Engine::get().sequences().stopAll(this);
    ownsSequences_ = false;
    life_.end();
}

void Component::invoke(std::string_view method, float delay) { Engine::get().scheduler().schedule(this, method, delay); }

void Component::invokeRepeating(std::string_view method, float delay, float interval) {
    Engine::get().scheduler().schedule(this, method, delay, std::max(0.0f, interval));
}

void Component::cancelInvoke() { Engine::get().scheduler().cancel(this); }
void Component::cancelInvoke(std::string_view method) { Engine::get().scheduler().cancel(this, method); }
bool Component::isInvoking(std::string_view method) const { return Engine::get().scheduler().isPending(this, method); }

void Component::startSequence(Sequence sequence) {
    if (!owner_ || !owner_->isLive() || !owner_->activeInHierarchy()) {
        plat::Log::warningf("A sequence cannot start on '{}' while it is hidden", owner_ ? owner_->name() : "");
        return;
    }
    // Set first because the sequence's first part runs inside start(); if that hides the object,
    // refresh() needs the flag to stop it.
    ownsSequences_ = true;
    Engine::get().sequences().start(this, std::move(sequence));
}

void Component::stopAllSequences() { Engine::get().sequences().stopAll(this); }

}  // namespace eng
