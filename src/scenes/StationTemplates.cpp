// The smoke a pan shows while its food cooks and once it has burnt; it lets taps through to the pan.
#include "scenes/StationTemplates.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace scenes {

namespace {

// The puff sits at `at` from the food, `size` big.
std::unique_ptr<eng::GameObject> smoke(const char* name, const char* sprite, eng::Color color, eng::Vec3 at,
                                       eng::Vec2 size) {
    auto root = eng::GameObject::make(name);
    root->transform().size = size;
    eng::GameObject* puff = root->createChild("Puff");
    puff->transform().localPosition = at;
    puff->transform().size = size;
    auto* image = puff->addComponent<eng::Image>();
    image->sprite = eng::Engine::get().resources().sprite(sprite);
    image->color = color;
    image->raycastTarget = false;
    return root;
}

}  // namespace

std::unique_ptr<eng::GameObject> makeCookingSmokeTemplate() {
    // A light puff rising from the food, so the food and its clock stay in sight.
    return smoke("cookingSmoke", "Kitchen/cookingSmoke", {1, 1, 1, 0.45f}, {20, 30, 0}, {60, 60});
}

std::unique_ptr<eng::GameObject> makeBurnSmokeTemplate() {
    // Flames over the whole food: it is lost and waits for the bin.
    return smoke("burnSmoke", "Kitchen/fire", {1, 1, 1, 0.9f}, {0, 0, 0}, {80, 80});
}

void registerStationTemplates(eng::Resources& resources) {
    resources.registerTemplate("cookingSmoke", makeCookingSmokeTemplate);
    resources.registerTemplate("burnSmoke", makeBurnSmokeTemplate);
}

}  // namespace scenes
