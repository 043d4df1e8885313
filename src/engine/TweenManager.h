// The running tweens of the engine, advanced once a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Time.h"
#include "engine/TweenData.h"
#include "engine/TweenHandle.h"

namespace eng {

// Holds the running tweens by shared pointer, while handles keep weak ones and so do not prolong
// them.
class GameObject;

class TweenManager {
public:
    explicit TweenManager(const Time& time) : time_(time) {}
    TweenHandle add(std::shared_ptr<TweenData> t);
    void advance();
    void cancel(const GameObject* target);
    bool isTweening(const GameObject* target) const;
    // Includes finished and cancelled tweens until advance erases them.
    std::size_t count() const { return tweens_.size(); }

private:
    void begin(TweenData& t);
    void apply(TweenData& t, float progress, float eased);

    // Kept by reference, so the clock must outlive the manager.
    const Time& time_;
    std::vector<std::shared_ptr<TweenData>> tweens_;
    std::uint64_t nextId_ = 1;
};

}  // namespace eng
