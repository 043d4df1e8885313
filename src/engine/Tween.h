// Tweens: one property of one object changed over a duration or at a speed, with delay, easing and completion.
#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/TweenHandle.h"
#include "engine/TweenManager.h"

namespace eng {

class GameObject;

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
