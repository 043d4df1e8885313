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

Camera* Camera::main() {
    if (!Engine::exists()) return nullptr;
    auto cameras = Engine::get().findObjectsOfType<Camera>();
    for (Camera* c : cameras)
        if (c->gameObject()->compareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

Camera::View Camera::mainView() {
    Camera* c = main();
    return c ? c->view() : View{};
}

}  // namespace eng
