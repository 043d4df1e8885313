// Tween bookkeeping: start values, easing per property, quiet end with a destroyed target.
#include "engine/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/ComponentScope.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace eng {
namespace {

// Keeps the running tweens in one list and moves them on by the frame clock. add() records the
// running component as owner, begin() settles start, end and duration once the delay is over, and
// apply() writes the value of each step. Ended and cancelled tweens are only marked during the
// walk in advance() and erased after it, so callbacks may start or cancel tweens.
constexpr float kTwoPi = 6.28318530717958647692f;
// Summed steps can fall just short of a limit: ten additions of 0.1 give 0.9999999999999999, which
// must still count as 1.
constexpr double kTimeSlack = 1e-9;  // the slack the delayed calls and sequences allow as well

float lerp(float a, float b, float t) { return a + (b - a) * t; }

Graphic* graphicOf(GameObject* o) { return o ? o->getComponent<Graphic>() : nullptr; }

// Reads the current value of the tweened property, as its start value.
Vec3 current(const TweenData& t, GameObject* o) {
    const Transform& tr = o->transform();
    switch (t.property) {
        case TweenProperty::Position:
        case TweenProperty::PositionX:
        case TweenProperty::PositionY:
        case TweenProperty::PositionZ: return tr.position();
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalX:
        case TweenProperty::LocalY:
        case TweenProperty::LocalZ: return tr.localPosition;
        case TweenProperty::Scale: return tr.localScale;
        case TweenProperty::RotationZ:
        case TweenProperty::RotateBy:
        // Angles travel in x, where apply() reads them.
        case TweenProperty::Shake: return {tr.localEulerAngles.z, 0, 0};
        case TweenProperty::Alpha: {
            // Without a graphic the tween still runs its time and callbacks; apply() just has
            // nothing to write.
            Graphic* g = graphicOf(o);
            return {g ? g->color.a : 1.0f, 0, 0};
        }
        default: return {};
    }
}

// Single-axis tweens keep their number in x; merge it into the vector they change.
Vec3 withAxis(Vec3 base, TweenProperty p, float v) {
    switch (p) {
        case TweenProperty::PositionX:
        case TweenProperty::LocalX: base.x = v; break;
        case TweenProperty::PositionY:
        case TweenProperty::LocalY: base.y = v; break;
        case TweenProperty::PositionZ:
        case TweenProperty::LocalZ: base.z = v; break;
        default: break;
    }
    return base;
}

float axisOf(Vec3 v, TweenProperty p) {
    switch (p) {
        case TweenProperty::PositionY:
        case TweenProperty::LocalY: return v.y;
        case TweenProperty::PositionZ:
        case TweenProperty::LocalZ: return v.z;
        default: return v.x;
    }
}

bool singleAxis(TweenProperty p) {
    return p == TweenProperty::PositionX || p == TweenProperty::PositionY || p == TweenProperty::PositionZ ||
           p == TweenProperty::LocalX || p == TweenProperty::LocalY || p == TweenProperty::LocalZ;
}

}  // namespace

// The list keeps the tween alive; the handle holds only a weak pointer. A tween started outside a
// component's scope gets no owner, so no component's end affects it.
TweenHandle TweenManager::add(std::shared_ptr<TweenData> t) {
    t->id = nextId_++;
    if (Component* starter = ComponentScope::current(); starter && !starter->destroyed()) {
        t->owner = Ref<Component>(starter);
        t->hasOwner = true;
    }
    tweens_.push_back(t);
    return TweenHandle(t);
}

// Runs once, after the delay, so a delayed tween starts from where the object is by then, not from
// where it was when the tween was created.
void TweenManager::begin(TweenData& t) {
    t.started = true;
    GameObject* o = t.target.get();
    if (t.property == TweenProperty::Color) {
        Graphic* g = graphicOf(o);
        if (!t.hasFrom) t.fromColor = g ? g->color : Color::white();
    } else if (t.property != TweenProperty::Value && o) {
        Vec3 now = current(t, o);
        if (t.hasFrom) {
            // Jump to the start value.
            if (singleAxis(t.property)) t.from = withAxis(now, t.property, t.from.x);
        } else {
            t.from = now;
        }
        // The end number is read from the tween's own axis of `to`, and the other axes copy the
        // start. LocalY with to.y = 8 on an object at (1, 2, 0) runs from (1, 2, 0) to (1, 8, 0).
        if (singleAxis(t.property)) t.to = withAxis(t.from, t.property, axisOf(t.to, t.property));
    }
    // Must follow the settling of `from` and `to`, as the distance depends on both. In the example
    // above it is 6, so a speed of 3 gives 2 seconds.
    if (t.speed > 0) {
        float distance = singleAxis(t.property) || t.property == TweenProperty::Value ||
                                 t.property == TweenProperty::RotationZ || t.property == TweenProperty::Alpha
                             ? std::fabs(axisOf(t.to, t.property) - axisOf(t.from, t.property))
                             : Vec3::distance(t.from, t.to);
        // Here `to.x` is an amount, not an end angle: turning by -90 at a speed of 45 takes 2
        // seconds whatever the start angle.
        if (t.property == TweenProperty::RotateBy || t.property == TweenProperty::Shake) distance = std::fabs(t.to.x);
        t.duration = distance / t.speed;
    }
}

// `p` is the linear progress from 0 to 1, `e` the same after easing. A value tween hands its
// callback the number itself; the others hand over `e`.
void TweenManager::apply(TweenData& t, float p, float e) {
    GameObject* o = t.target.get();
    if (t.property == TweenProperty::Value) {
        if (t.onUpdate) t.onUpdate(lerp(t.from.x, t.to.x, e));
        return;
    }
    if (!o) return;
    Transform& tr = o->transform();
    switch (t.property) {
        case TweenProperty::Position:
        case TweenProperty::PositionX:
        case TweenProperty::PositionY:
        case TweenProperty::PositionZ: {
            Vec3 v = Vec3::lerp(t.from, t.to, e);
            // A single-axis tween takes the other axes from the present position, so an x tween
            // and a y tween on one object do not undo each other.
            tr.setPosition(singleAxis(t.property) ? withAxis(tr.position(), t.property, axisOf(v, t.property)) : v);
            break;
        }
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalX:
        case TweenProperty::LocalY:
        case TweenProperty::LocalZ: {
            Vec3 v = Vec3::lerp(t.from, t.to, e);
            tr.localPosition = singleAxis(t.property) ? withAxis(tr.localPosition, t.property, axisOf(v, t.property)) : v;
            break;
        }
        case TweenProperty::Scale: tr.localScale = Vec3::lerp(t.from, t.to, e); break;
        case TweenProperty::RotationZ: tr.localEulerAngles.z = lerp(t.from.x, t.to.x, e); break;
        case TweenProperty::RotateBy: tr.localEulerAngles.z = t.from.x + t.to.x * e; break;
        case TweenProperty::Shake:
            // Three full swings that fade out linearly, driven by `p`, so the easing has no
            // effect. With 12 degrees, at p = 1/12 the sine is 1 and the fade 11/12, giving 11
            // degrees; at p = 1 the fade is 0 and the start angle is back.
            tr.localEulerAngles.z = t.from.x + t.to.x * std::sin(p * kTwoPi * 3) * (1 - p);
            break;
        case TweenProperty::Color:
            if (Graphic* g = graphicOf(o)) g->color = Color::lerp(t.fromColor, t.toColor, e);
            break;
        case TweenProperty::Alpha:
            if (Graphic* g = graphicOf(o)) g->color.a = lerp(t.from.x, t.to.x, e);
            break;
        case TweenProperty::Value: break;
    }
    // Called after the write, so the callback sees the object in its new state.
    if (t.onUpdate) t.onUpdate(e);
}

void TweenManager::advance() {
    const std::size_t n = tweens_.size();  // tweens started meanwhile wait for the next frame
    // Goes by index because a callback that starts a tween grows the vector, which may move its
    // storage.
    for (std::size_t i = 0; i < n; ++i) {
        // The list only grows while it runs (cancelled tweens are erased after the loop), so the tween stays.
        TweenData& t = *tweens_[i];
        if (t.finished) continue;
        // The flags tell a destroyed object from one that was never set.
        if ((t.hasTarget && !t.target) || (t.hasOwnerObject && t.ownerObject.expired())) {
            t.finished = true;  // its object is gone: end without completion
            continue;
        }
        if (t.hasOwner && !t.owner) {
            // Its starter is gone: a plain value ends with it; a change of a living object runs on to its end,
            // without the starter's callbacks.
            if (t.property == TweenProperty::Value) {
                t.finished = true;
                continue;
            }
            // Clearing the flag makes this happen once. A completion with its own owner and a
            // completion method on a component both survive.
            t.hasOwner = false;
            t.onUpdate = nullptr;
            if (!t.hasCompleteOwner) t.onComplete = nullptr;
        }
        // Its callbacks run as its owner, so that what they start belongs to the same component.
        ComponentScope scope(t.owner.get());
        // Counts the delay as well; it is subtracted again below.
        t.elapsed += t.realTime ? time_.unscaledDeltaTime : time_.deltaTime;
        if (!t.started) {
            if (t.elapsed < t.delay - kTimeSlack) continue;
            begin(t);
        }
        const double run = t.elapsed - t.delay;
        // A duration of 0 or less goes to the end in one step and avoids the division. With delay
        // 0.5, duration 1 and elapsed 0.75, p is 0.25. The lower bound covers a run just below 0,
        // as the slack allows.
        const float p = t.duration <= 0 || run >= t.duration - kTimeSlack
                            ? 1.0f
                            : static_cast<float>(std::max(0.0, run / t.duration));
        apply(t, p, applyEase(t.ease, p));
        if (p >= 1.0f) {
            // Set before the completions run, so that they already see this tween as ended and may
            // start the next one on the same object.
            t.finished = true;
            if (t.onComplete) {
                if (!t.hasCompleteOwner) {
                    t.onComplete();
                } else if (Component* c = t.completeOwner.get()) {
                    ComponentScope target(c);
                    t.onComplete();
                }
            }
            if (Component* c = t.completeTarget.get()) {
                ComponentScope target(c);
                c->call(t.completeMethod);
            }
        }
    }
    // Frees the tweens; handles to them go empty unless something else still holds the data.
    std::erase_if(tweens_, [](const auto& t) { return t->finished; });
}

// Finds tweens by their target only: a property tween merely tied to this object through setOwner
// runs on.
void TweenManager::cancel(const GameObject* target) {
    for (auto& t : tweens_)
        if (t->hasTarget && t->target.address() == target) t->finished = true;
}

bool TweenManager::isTweening(const GameObject* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        // The last test makes a destroyed object report no tween even before advance() has ended
        // it.
        return !t->finished && t->hasTarget && t->target.address() == target && t->target;
    });
}

}  // namespace eng
