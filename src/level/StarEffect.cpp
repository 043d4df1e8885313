// The flying star's flight and the target's pop.
#include "level/StarEffect.h"

#include "engine/MethodTable.h"
#include "engine/Tween.h"

// Flies the star to its target along a bent path by splitting the motion over two objects. The
// parent carries the straight flight, while the star drifts 0.3 towards the target's side for the
// first quarter of the time and eases back to local x 0 over the rest. The parent's arrival calls
// scaleTopbar by name through the method table.
void StarEffect::start() {
    eng::GameObject* target = _target.get();
    eng::GameObject* flight = gameObject()->parent();
    if (!target || !flight) return;
    const eng::Vec3 to = target->transform().position();
    eng::Tween::move(flight, to, time).setOnComplete(this, "scaleTopbar");

    const float x = transform().position().x;
    const float side = to.x > x ? 0.3f : -0.3f;
    eng::Tween::moveX(gameObject(), x + side, time * 0.25f).setEase(eng::Ease::OutQuart);
    eng::Tween::moveLocalX(gameObject(), 0, time * 0.75f).setDelay(time * 0.25f).setEase(eng::Ease::InCubic);
}

void StarEffect::scaleTopbar() {
    eng::GameObject* target = _target.get();
    if (!target) return;
    eng::Tween::scale(target, {1.5f, 1.5f, 1.5f}, 0.3f);
    // The delay counts from the landing, so the target grows until 0.3 s, holds until 0.5 s and is
    // back to normal at 0.8 s.
    eng::Tween::scale(target, eng::Vec3::one(), 0.3f).setDelay(0.5f);
}

bool StarEffect::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<StarEffect> table{{"scaleTopbar", &StarEffect::scaleTopbar}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
