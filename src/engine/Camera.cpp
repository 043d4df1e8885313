// Orthographic screen and world conversion.
#include "engine/Camera.h"

#include "engine/Engine.h"

namespace eng {

float Camera::View::pixelsPerUnit() const {
    float size = orthographicSize > 0 ? orthographicSize : kDefaultSize;
    return Screen::height / (2 * size);
}

Vec3 Camera::View::screenToWorld(Vec3 s) const {
    float k = pixelsPerUnit();
    return {position.x + (s.x - Screen::width / 2) / k, position.y + (s.y - Screen::height / 2) / k,
            position.z + s.z};
}

Vec3 Camera::View::worldToScreen(Vec3 w) const {
    float k = pixelsPerUnit();
    return {(w.x - position.x) * k + Screen::width / 2, (w.y - position.y) * k + Screen::height / 2,
            w.z - position.z};
}

Camera::View Camera::view() const { return View{transform().position(), orthographicSize}; }

namespace {

int depth(const GameObject* o) {
    int d = 0;
    for (; o->parent(); o = o->parent()) ++d;
    return d;
}

// Whether a comes before b in hierarchy order: the active scene before the kept objects, a parent before its
// children, siblings in their order, the components of one object in theirs.
bool before(const Camera* a, const Camera* b) {
    const GameObject* x = a->gameObject();
    const GameObject* y = b->gameObject();
    if (x == y) {
        for (const auto& c : x->components()) {
            if (c.get() == a) return true;
            if (c.get() == b) return false;
        }
        return false;
    }
    int dx = depth(x), dy = depth(y);
    for (; dx > dy; --dx) x = x->parent();
    if (x == y) return false;  // b's object holds a's
    for (; dy > dx; --dy) y = y->parent();
    if (x == y) return true;  // a's object holds b's
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    if (!x->parent() && x->scene() != y->scene()) return x->scene() == &Engine::get().activeScene();
    return x->siblingIndex() < y->siblingIndex();
}

// Not inside an object whose destruction is under way (its hooks are still running).
bool standing(const Camera* c) {
    for (const GameObject* o = c->gameObject(); o; o = o->parent())
        if (o->destroyed()) return false;
    return true;
}

}  // namespace

void Camera::onEnable() { Engine::get().listCamera(this); }

void Camera::onDisable() { Engine::get().unlistCamera(this); }

Camera* Camera::main() {
    if (!Engine::exists()) return nullptr;
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    for (Camera* c : Engine::get().cameras()) {
        if (!standing(c)) continue;
        if (!first || before(c, first)) first = c;
        if (c->gameObject()->compareTag("MainCamera") && (!tagged || before(c, tagged))) tagged = c;
    }
    return tagged ? tagged : first;
}

Camera::View Camera::mainView() {
    Camera* c = main();
    return c ? c->view() : View{};
}

}  // namespace eng
