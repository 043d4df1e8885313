// Runs the timed sequences of every component and resumes each when its wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Time.h"

namespace eng {

class Component;

class SequenceRunner {
public:
    explicit SequenceRunner(const Time& time) : time_(time) {}
    void start(Component* owner, Sequence seq);
    // Ends the owner's sequences; one that is running right now ends as soon as it yields.
    void stopAll(const Component* owner);
    void resumeDue();
    std::size_t count() const { return running_.size(); }

private:
    struct Running {
        Ref<Component> owner;
        const Component* ownerAddress;
        Sequence seq;
        std::int64_t suspendFrame = 0;
        double resumeAt = 0;
        bool stopped = false;
        bool executing = false;   // its body is on the call stack; its frame must not be freed yet
        Running* outer = nullptr;  // the sequence that was executing when this one was resumed
    };
    // Resumes one sequence and records its next wait; false when it has ended.
    bool step(Running& r);
    bool due(Running& r);

    const Time& time_;
    std::vector<std::unique_ptr<Running>> running_;
    std::vector<std::unique_ptr<Running>> started_;  // started while resuming; joined after
    Running* current_ = nullptr;  // innermost executing sequence; outer ones follow through `outer`
    bool resuming_ = false;
};

}  // namespace eng
