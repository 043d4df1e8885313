// The state of one tween: what it changes, to what, on which clock, and how it ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {

class GameObject;
class Component;

enum class TweenProperty {
    Position, PositionX, PositionY, PositionZ,
    LocalPosition, LocalX, LocalY, LocalZ,
    Scale,
    RotationZ,   // to an angle (local z, degrees)
    RotateBy,    // by an angle from the start (turns are 360 each)
    Shake,       // swings about the start angle and settles back
    Color,
    Alpha,
    Value,       // a plain number handed to a callback on every step
};

struct TweenData {
    std::uint64_t id = 0;
    TweenProperty property = TweenProperty::Value;
    Ref<GameObject> target;
    bool hasTarget = false;
    // What it belongs to: the component that started it (by default) and an object it is tied to. It ends
    // without completion when its target or the tied object is destroyed; when its starter is gone, a value
    // tween ends and a tween of a property runs on without the starter's callbacks.
    Ref<Component> owner;
    bool hasOwner = false;
    std::weak_ptr<char> ownerObject;
    bool hasOwnerObject = false;
    Vec3 from, to;
    Color fromColor, toColor;
    bool hasFrom = false;
    float duration = 0;
    float speed = 0;  // > 0: duration follows from the distance
    float delay = 0;
    Ease ease = Ease::Linear;
    bool realTime = false;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    // A completion handed over with the component it reaches into belongs to that one, not to the starter.
    Ref<Component> completeOwner;
    bool hasCompleteOwner = false;
    Ref<Component> completeTarget;
    std::string completeMethod;

    double elapsed = 0;  // in double, as the clocks are: a 1 s tween ends in the frame a 1 s delayed call runs
    bool started = false;
    bool finished = false;
};

}  // namespace eng
