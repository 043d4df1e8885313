// Sequence bookkeeping: waits on scaled or real time, frames and conditions; stopping without resuming.
#include "engine/SequenceRunner.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/ComponentScope.h"

namespace eng {

void SequenceRunner::start(Component* owner, Sequence seq) {
    if (!seq.valid()) return;
    auto r = std::make_unique<Running>();
    r->owner = Ref<Component>(owner);
    r->ownerAddress = owner;
    r->seq = std::move(seq);
    if (!step(*r)) return;
    (resuming_ ? started_ : running_).push_back(std::move(r));
}

bool SequenceRunner::step(Running& r) {
    ComponentScope scope(r.owner.get());
    r.outer = current_;
    current_ = &r;
    r.executing = true;
    r.seq.wait() = {};
    r.seq.resume();
    r.executing = false;
    current_ = r.outer;
    if (r.stopped || r.seq.done()) {
        r.seq.reset();
        return false;
    }
    r.suspendFrame = time_.frameCount;
    const WaitRequest& w = r.seq.wait();
    if (w.kind == WaitKind::ScaledSeconds) r.resumeAt = time_.time + w.seconds;
    if (w.kind == WaitKind::RealSeconds) r.resumeAt = time_.unscaledTime + w.seconds;
    return true;
}

bool SequenceRunner::due(Running& r) {
    if (time_.frameCount <= r.suspendFrame) return false;  // never twice in one frame
    const WaitRequest& w = r.seq.wait();
    switch (w.kind) {
        case WaitKind::ScaledSeconds: return time_.time >= r.resumeAt - 1e-9;
        case WaitKind::RealSeconds: return time_.unscaledTime >= r.resumeAt - 1e-9;
        case WaitKind::Until: {
            if (!w.condition) return true;
            // The condition lives in the sequence's frame and may hide or destroy its own owner: the frame stays
            // until the condition has returned.
            ComponentScope scope(r.owner.get());
            r.executing = true;
            const bool met = w.condition();
            r.executing = false;
            return met;
        }
        case WaitKind::Frame:
        case WaitKind::None: return true;
    }
    return true;
}

void SequenceRunner::stopAll(const Component* owner) {
    auto stop = [&](std::vector<std::unique_ptr<Running>>& list) {
        for (auto& r : list) {
            if (!r || r->ownerAddress != owner) continue;
            r->stopped = true;
            if (!r->executing) r->seq.reset();
        }
    };
    stop(running_);
    stop(started_);
    // Executing ones (a sequence that started another, whose first part hides the object) end once they
    // yield; they may not sit in a list yet, as a first part runs inside start.
    for (Running* r = current_; r; r = r->outer)
        if (r->ownerAddress == owner) r->stopped = true;
}

void SequenceRunner::resumeDue() {
    resuming_ = true;
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Running& r = *running_[i];
        if (r.stopped || !r.owner) {
            r.stopped = true;
            r.seq.reset();
            continue;
        }
        const bool ready = due(r);
        if (r.stopped) {
            r.seq.reset();
            continue;
        }
        if (ready && !step(r)) r.stopped = true;
    }
    resuming_ = false;
    std::erase_if(running_, [](const std::unique_ptr<Running>& r) { return r->stopped; });
    for (auto& r : started_)
        if (!r->stopped) running_.push_back(std::move(r));
    started_.clear();
}

}  // namespace eng
