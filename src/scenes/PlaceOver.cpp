// Placing an object over another by path.
#include "scenes/PlaceOver.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace scenes {

void PlaceOver::place() {
    eng::GameObject* target = eng::Engine::get().find(path);
    if (!target) return;
    eng::Transform& t = gameObject()->transform();
    t.setPosition(target->transform().position());
    t.localPosition = t.localPosition + eng::Vec3{offset.x, offset.y, 0};
}

}  // namespace scenes
