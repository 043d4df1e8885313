// The button wobble.
#include "hud/TryButtonAnimation.h"

#include "engine/MethodTable.h"
#include "engine/Tween.h"

void TryButtonAnimation::start() { invokeRepeating("wobble", 0, 3); }

// Two rotations on one object: the later tween of the frame wins, so the tilt hands over from one step to the next.
void TryButtonAnimation::wobble() {
    eng::GameObject* b = Background.get();
    if (!b) return;
    const float t = time;
    const eng::Vec3 p = b->transform().position();
    eng::Tween::moveY(b, p.y - 0.5f, t);
    eng::Tween::scale(b, {0.8f, 0.8f, 0.8f}, t).setEase(eng::Ease::OutQuart);
    eng::Tween::rotateZ(b, 30, t).setEase(eng::Ease::OutQuart);
    eng::Tween::rotateZ(b, -10, t / 2).setDelay(t / 2);
    eng::Tween::rotateZ(b, 0, t / 2).setDelay(t);
    eng::Tween::move(b, p, t).setDelay(t).setEase(eng::Ease::OutQuart);
    eng::Tween::scale(b, eng::Vec3::one(), 2 * t).setDelay(t).setEase(eng::Ease::OutElastic);
}

bool TryButtonAnimation::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<TryButtonAnimation> table{{"wobble", &TryButtonAnimation::wobble}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
