// Delayed and repeating calls of component methods by name, on scaled time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Time.h"

namespace eng {

class Component;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}

    void schedule(Component* target, std::string_view method, float delay, float interval = -1);
    void cancel(const Component* target);
    void cancel(const Component* target, std::string_view method);
    bool isPending(const Component* target, std::string_view method) const;
    bool isPending(const Component* target) const;
    // Runs every call that is due; calls scheduled meanwhile wait for a later frame when not yet due.
    void runDue();
    std::size_t pendingCount() const { return heap_.size() - cancelled_; }

private:
    struct Entry {
        double due;
        std::uint64_t order;
        Ref<Component> target;
        const Component* address;
        std::string method;
        float interval;  // < 0: once
        bool cancelled = false;
    };
    static bool later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
    void push(Entry e);

    const Time& time_;
    std::vector<Entry> heap_;
    std::vector<Entry> deferred_;
    std::size_t cancelled_ = 0;
    std::uint64_t nextOrder_ = 0;
    bool running_ = false;
};

}  // namespace eng
