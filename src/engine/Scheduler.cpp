// A min-heap of due times; cancellation marks entries and running skips them.
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/ComponentScope.h"
#include "engine/GameObject.h"
#include "platform/Log.h"

namespace eng {

// Keeps delayed calls in a heap with the earliest due time on top, ties going to the lower order
// number. While runDue is working, new entries go to deferred_ and join the heap only after its
// loop, so a call that schedules another with no delay cannot keep that loop going for ever.
// Cancelling marks heap entries, which runDue drops when they reach the top, but erases deferred
// ones outright.
void Scheduler::push(Entry e) {
    if (running_) {
        deferred_.push_back(std::move(e));
        return;
    }
    heap_.push_back(std::move(e));
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void Scheduler::schedule(Component* target, std::string_view method, float delay, float interval) {
    if (!target) return;
    push({time_.time + std::max(0.0f, delay), nextOrder_++, Ref<Component>(target), target, std::string(method),
          interval});
}

void Scheduler::cancel(const Component* target) {
    auto mark = [&](std::vector<Entry>& list, bool counted) {
        for (auto& e : list)
            if (e.address == target && !e.cancelled) {
                e.cancelled = true;
                if (counted) ++cancelled_;
            }
    };
    // Marked rather than erased, as taking entries out of the middle would break the heap order.
    // cancelled_ counts just these marks, which pendingCount subtracts from the heap size.
    mark(heap_, true);
    std::erase_if(deferred_, [&](const Entry& e) { return e.address == target; });
}

void Scheduler::cancel(const Component* target, std::string_view method) {
    for (auto& e : heap_)
        if (e.address == target && !e.cancelled && e.method == method) {
            e.cancelled = true;
            ++cancelled_;
        }
    std::erase_if(deferred_, [&](const Entry& e) { return e.address == target && e.method == method; });
}

bool Scheduler::isPending(const Component* target, std::string_view method) const {
    // A cancelled entry, or one whose component is gone, can still sit in the heap, so both are
    // ruled out here.
    auto match = [&](const Entry& e) { return !e.cancelled && e.address == target && e.method == method && e.target; };
    return std::any_of(heap_.begin(), heap_.end(), match) || std::any_of(deferred_.begin(), deferred_.end(), match);
}

bool Scheduler::isPending(const Component* target) const {
    auto match = [&](const Entry& e) { return !e.cancelled && e.address == target && e.target; };
    return std::any_of(heap_.begin(), heap_.end(), match) || std::any_of(deferred_.begin(), deferred_.end(), match);
}

void Scheduler::runDue() {
    running_ = true;
    // The small margin lets a call run on its frame when rounding leaves the clock just short of
    // the due time.
    const double now = time_.time + 1e-9;
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        Entry e = std::move(heap_.back());
        heap_.pop_back();
        if (e.cancelled) {
            --cancelled_;
            continue;
        }
        Component* c = e.target.get();
        if (!c) continue;  // its object is gone
        if (e.interval >= 0) {
            Entry again = e;
            // Counted from the due time and not from now, so late frames add no drift: an interval
            // of 0.5 due at 2.0 but run at 2.03 is next due at 2.5. An interval of 0 becomes
            // 0.0001.
            again.due = e.due + std::max(e.interval, 1e-4f);
            again.order = nextOrder_++;
            // Queued before the call is made, so that a method cancelling its own repeat finds the
            // entry and removes it.
            deferred_.push_back(std::move(again));
        }
        ComponentScope scope(c);
        if (!c->call(e.method))
            plat::Log::warningf("Delayed call '{}' is not an operation of a component on '{}'", e.method,
                                c->gameObject() ? c->gameObject()->name() : "");
    }
    running_ = false;
    for (auto& e : deferred_) {
        heap_.push_back(std::move(e));
        std::push_heap(heap_.begin(), heap_.end(), later);
    }
    deferred_.clear();
}

}  // namespace eng
