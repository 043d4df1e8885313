// The tweens the game starts, each added to the running engine's tweens.
#include "engine/Tween.h"

#include "engine/Engine.h"

namespace eng {
namespace {

// Builds a description of each tween and hands it to the running engine's tween list, which
// returns the handle the caller gets. Tweens on an object share one path through make and add, and
// differ in the property and in how the target value is packed. Value tweens fill in their own
// data, since they have a start value and a callback in place of a target object. Each function
// reaches the list through Engine::get().
std::shared_ptr<TweenData> make(TweenProperty p, GameObject* o, Vec3 to, float time) {
    auto d = std::make_shared<TweenData>();
    d->property = p;
    d->target = Ref<GameObject>(o);
    // Set even when the object is null, so a tween made for an object can be told from a plain
    // value tween, which an empty reference alone would not show.
    d->hasTarget = true;
    d->to = to;
    d->duration = time;
    return d;
}

TweenHandle add(std::shared_ptr<TweenData> d) { return Engine::get().tweens().add(std::move(d)); }

}  // namespace

TweenHandle Tween::move(GameObject* o, Vec3 to, float time) { return add(make(TweenProperty::Position, o, to, time)); }
// The single number fills all three components, so the target is right whichever axis the property
// reads. The other single-axis moves do the same.
TweenHandle Tween::moveX(GameObject* o, float to, float time) { return add(make(TweenProperty::PositionX, o, {to, to, to}, time)); }
TweenHandle Tween::moveY(GameObject* o, float to, float time) { return add(make(TweenProperty::PositionY, o, {to, to, to}, time)); }
TweenHandle Tween::moveZ(GameObject* o, float to, float time) { return add(make(TweenProperty::PositionZ, o, {to, to, to}, time)); }
TweenHandle Tween::moveLocal(GameObject* o, Vec3 to, float time) { return add(make(TweenProperty::LocalPosition, o, to, time)); }
TweenHandle Tween::moveLocalX(GameObject* o, float to, float time) { return add(make(TweenProperty::LocalX, o, {to, to, to}, time)); }
TweenHandle Tween::moveLocalY(GameObject* o, float to, float time) { return add(make(TweenProperty::LocalY, o, {to, to, to}, time)); }
TweenHandle Tween::moveLocalZ(GameObject* o, float to, float time) { return add(make(TweenProperty::LocalZ, o, {to, to, to}, time)); }
TweenHandle Tween::scale(GameObject* o, Vec3 to, float time) { return add(make(TweenProperty::Scale, o, to, time)); }
// Here the angle travels in x alone and y and z stay 0, as they do for rotateBy, shake and alpha.
TweenHandle Tween::rotateZ(GameObject* o, float to, float time) { return add(make(TweenProperty::RotationZ, o, {to, 0, 0}, time)); }
TweenHandle Tween::rotateBy(GameObject* o, float degrees, float time) { return add(make(TweenProperty::RotateBy, o, {degrees, 0, 0}, time)); }
TweenHandle Tween::shake(GameObject* o, float degrees, float time) { return add(make(TweenProperty::Shake, o, {degrees, 0, 0}, time)); }
TweenHandle Tween::alpha(GameObject* o, float to, float time) { return add(make(TweenProperty::Alpha, o, {to, 0, 0}, time)); }

TweenHandle Tween::color(GameObject* o, Color to, float time) {
    // The colour goes in its own field, and the vector target is left at its default.
    auto d = make(TweenProperty::Color, o, {}, time);
    d->toColor = to;
    return add(std::move(d));
}

TweenHandle Tween::value(float from, float to, float time, std::function<void(float)> onUpdate) {
    auto d = std::make_shared<TweenData>();
    d->property = TweenProperty::Value;
    // The start is given by the caller here, while the object tweens made above leave it unset.
    d->from = {from, from, from};
    d->to = {to, to, to};
    d->duration = time;
    d->onUpdate = std::move(onUpdate);
    return add(std::move(d));
}

TweenHandle Tween::value(GameObject* owner, float from, float to, float time, std::function<void(float)> onUpdate) {
    // The tween is already in the engine's list when the owner is attached through its handle. The
    // owner is set apart from the target, which a value tween does not have.
    return value(from, to, time, std::move(onUpdate)).setOwner(owner);
}

void Tween::cancel(GameObject* o) { Engine::get().tweens().cancel(o); }
bool Tween::isTweening(const GameObject* o) { return Engine::get().tweens().isTweening(o); }

}  // namespace eng
