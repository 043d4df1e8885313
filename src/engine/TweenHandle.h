// The caller's side of a running tween: chainable settings, running, cancel.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/TweenData.h"

namespace eng {

class GameObject;
class Component;

// Chainable settings of a running tween; harmless once the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenData> d) : d_(std::move(d)) {}
    TweenHandle& setEase(Ease e);
    TweenHandle& setDelay(float seconds);
    TweenHandle& setRealTime(bool on = true);  // ignores the time scale
    TweenHandle& setFrom(Vec3 from);
    TweenHandle& setFrom(float from);
    TweenHandle& setFrom(Color from);  // for colour tweens
    TweenHandle& setSpeed(float unitsPerSecond);
    TweenHandle& setOnComplete(std::function<void()> fn);
    TweenHandle& setOnComplete(Component* target, std::string method);
    // A callback that reaches into `owner` (a component of another object, say) belongs to that component, not
    // to the starter: it runs at the end while `owner` lives, starter or not; a null owner means it never runs.
    TweenHandle& setOnComplete(Component* owner, std::function<void()> fn);
    TweenHandle& setOnUpdate(std::function<void(float)> fn);
    // Ties the tween to an object: it ends quietly when the object is destroyed. A value tween takes the object
    // as its target (cancel and isTweening see it there); a tween of a property keeps its own target.
    TweenHandle& setOwner(GameObject* owner);
    // The component it belongs to, in place of the one that started it; null: it belongs to none. Once that
    // component is gone a value tween ends, and a tween of a property runs on without that component's callbacks.
    TweenHandle& setOwner(Component* owner);
    bool running() const;
    void cancel();
    std::uint64_t id() const;

private:
    std::weak_ptr<TweenData> d_;
};

}  // namespace eng
