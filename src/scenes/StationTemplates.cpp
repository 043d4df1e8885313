// The smoke a pan shows while its food cooks and once it has burnt; it lets taps through to the pan.
#include "scenes/StationTemplates.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace scenes {

namespace {

std::unique_ptr<eng::GameObject> smoke(const char* name, const char* sprite, eng::Color color) {
    auto root = eng::GameObject::make(name);
    root->transform().size = {110, 110};
    auto* image = root->addComponent<eng::Image>();
    image->sprite = eng::Engine::get().resources().sprite(sprite);
    image->color = color;
    image->raycastTarget = false;
    return root;
}

}  // namespace

std::unique_ptr<eng::GameObject> makeCookingSmokeTemplate() {
    return smoke("cookingSmoke", "Kitchen/cookingSmoke", {1, 1, 1, 0.6f});
}

std::unique_ptr<eng::GameObject> makeBurnSmokeTemplate() {
    return smoke("burnSmoke", "Kitchen/burnSmoke", {0.25f, 0.22f, 0.22f, 0.8f});
}

void registerStationTemplates(eng::Resources& resources) {
    resources.registerTemplate("cookingSmoke", makeCookingSmokeTemplate);
    resources.registerTemplate("burnSmoke", makeBurnSmokeTemplate);
}

}  // namespace scenes
