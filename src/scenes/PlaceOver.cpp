// Placing an object over another by path.
#include "scenes/PlaceOver.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace scenes {

// Caches the target found by path, stays put while it is missing or hidden, and otherwise takes
// its position before adding the offset in local units.
void PlaceOver::place() {
    if (!target_) target_ = eng::Engine::get().find(path);
    eng::GameObject* target = target_.get();
    if (!target || !target->activeInHierarchy()) return;
    eng::Transform& t = gameObject()->transform();
    t.setPosition(target->transform().position());
    t.localPosition = t.localPosition + eng::Vec3{offset.x, offset.y, 0};
}

}  // namespace scenes
