// Tween settings through a handle that outlives its tween harmlessly.
#include "engine/TweenHandle.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace eng {

// The setters write straight into the tween's state through a weak pointer and return the handle,
// so calls chain. Once TweenManager has erased the tween the lock fails and a call changes
// nothing. A speed is turned into a duration once, when the tween begins after its delay; setting
// it later has no effect.
#define TWEEN_SET(body)             \
    if (auto d = d_.lock()) { body; } \
    return *this

TweenHandle& TweenHandle::setEase(Ease e) { TWEEN_SET(d->ease = e); }
TweenHandle& TweenHandle::setDelay(float s) { TWEEN_SET(d->delay = std::max(0.0f, s)); }
TweenHandle& TweenHandle::setRealTime(bool on) { TWEEN_SET(d->realTime = on); }
TweenHandle& TweenHandle::setFrom(Vec3 from) { TWEEN_SET(d->from = from; d->hasFrom = true); }
// Fills all three components: a scale tween starts uniformly from the number, while single-number
// tweens read x.
TweenHandle& TweenHandle::setFrom(float from) { TWEEN_SET(d->from = Vec3(from, from, from); d->hasFrom = true); }
TweenHandle& TweenHandle::setFrom(Color from) { TWEEN_SET(d->fromColor = from; d->hasFrom = true); }
TweenHandle& TweenHandle::setSpeed(float v) { TWEEN_SET(d->speed = v); }
TweenHandle& TweenHandle::setOnComplete(std::function<void()> fn) {
    TWEEN_SET(d->onComplete = std::move(fn); d->completeOwner = {}; d->hasCompleteOwner = false);
}
// Stored beside the function completion, not in its place: with both set, the function runs first,
// then the method.
TweenHandle& TweenHandle::setOnComplete(Component* target, std::string method) {
    TWEEN_SET(d->completeTarget = Ref<Component>(target); d->completeMethod = std::move(method));
}
TweenHandle& TweenHandle::setOnComplete(Component* owner, std::function<void()> fn) {
    TWEEN_SET(d->onComplete = std::move(fn); d->completeOwner = Ref<Component>(owner); d->hasCompleteOwner = true);
}
TweenHandle& TweenHandle::setOnUpdate(std::function<void(float)> fn) { TWEEN_SET(d->onUpdate = std::move(fn)); }
// The flag must follow the pointer: advance() takes a set flag with an empty reference as a
// destroyed object and ends the tween.
TweenHandle& TweenHandle::setOwner(GameObject* owner) {
    TWEEN_SET(if (d->property == TweenProperty::Value) {
        d->target = Ref<GameObject>(owner);
        d->hasTarget = owner != nullptr;
    } else {
        d->ownerObject = owner ? owner->lifeToken() : std::weak_ptr<char>();
        d->hasOwnerObject = owner != nullptr;
    });
}
TweenHandle& TweenHandle::setOwner(Component* owner) {
    TWEEN_SET(d->owner = Ref<Component>(owner); d->hasOwner = owner != nullptr);
}
#undef TWEEN_SET

bool TweenHandle::running() const {
    auto d = d_.lock();
    return d && !d->finished;
}
// Only marks the tween, so a callback may cancel while advance() walks the list.
void TweenHandle::cancel() {
    if (auto d = d_.lock()) d->finished = true;
}
std::uint64_t TweenHandle::id() const {
    auto d = d_.lock();
    return d ? d->id : 0;
}

}  // namespace eng
