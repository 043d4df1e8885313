// Tweens: one property of one object changed over a duration or at a speed, with delay, easing and completion.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Time.h"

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
    Ref<Component> completeTarget;
    std::string completeMethod;

    float elapsed = 0;
    bool started = false;
    bool finished = false;
};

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
    // A callback that reaches into `owner` (a component of another object, say) runs only while that
    // component lives; a null owner means it never runs.
    TweenHandle& setOnComplete(Component* owner, std::function<void()> fn);
    TweenHandle& setOnUpdate(std::function<void(float)> fn);
    // Ties a value tween to an object: it ends quietly when the object is destroyed.
    TweenHandle& setOwner(GameObject* owner);
    bool running() const;
    void cancel();
    std::uint64_t id() const;

private:
    std::weak_ptr<TweenData> d_;
};

class TweenManager {
public:
    explicit TweenManager(const Time& time) : time_(time) {}
    TweenHandle add(std::shared_ptr<TweenData> t);
    void advance();
    void cancel(const GameObject* target);
    bool isTweening(const GameObject* target) const;
    std::size_t count() const { return tweens_.size(); }

private:
    void begin(TweenData& t);
    void apply(TweenData& t, float progress, float eased);

    const Time& time_;
    std::vector<std::shared_ptr<TweenData>> tweens_;
    std::uint64_t nextId_ = 1;
};

// Factory functions for the tweens the game starts.
struct Tween {
    static TweenHandle move(GameObject* o, Vec3 to, float time);
    static TweenHandle moveX(GameObject* o, float to, float time);
    static TweenHandle moveY(GameObject* o, float to, float time);
    static TweenHandle moveZ(GameObject* o, float to, float time);
    static TweenHandle moveLocal(GameObject* o, Vec3 to, float time);
    static TweenHandle moveLocalX(GameObject* o, float to, float time);
    static TweenHandle moveLocalY(GameObject* o, float to, float time);
    static TweenHandle moveLocalZ(GameObject* o, float to, float time);
    static TweenHandle scale(GameObject* o, Vec3 to, float time);
    static TweenHandle rotateZ(GameObject* o, float toDegrees, float time);
    static TweenHandle rotateBy(GameObject* o, float degrees, float time);
    static TweenHandle shake(GameObject* o, float degrees, float time);
    static TweenHandle color(GameObject* o, Color to, float time);
    static TweenHandle alpha(GameObject* o, float to, float time);
    static TweenHandle value(float from, float to, float time, std::function<void(float)> onUpdate);
    static TweenHandle value(GameObject* owner, float from, float to, float time, std::function<void(float)> onUpdate);
    static void cancel(GameObject* o);
    static bool isTweening(const GameObject* o);
};

}  // namespace eng
