// Scene roots: created detached from hooks while the scene is built, live afterwards.
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace eng {

Scene::~Scene() = default;

GameObject* Scene::createRoot(std::string name) { return addRoot(GameObject::make(std::move(name))); }

GameObject* Scene::addRoot(std::unique_ptr<GameObject> object) {
    if (!object) return nullptr;
    GameObject* raw = object.get();
    raw->parent_ = nullptr;
    raw->scene_ = this;
    roots_.push_back(std::move(object));
    raw->refreshActivation();
    return raw;
}

}  // namespace eng
