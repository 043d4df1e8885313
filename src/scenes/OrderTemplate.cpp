// Order template objects: a row of slot pictures; drinks and sides carry their own, mains are set per order.
#include "scenes/OrderTemplate.h"

#include <string>

#include "core/RestaurantProfile.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "level/MenuOrder.h"
#include "level/OrderKinds.h"

namespace scenes {

std::unique_ptr<eng::GameObject> makeOrderTemplate(int restaurant, int number) {
    auto root = eng::GameObject::make("Food" + std::to_string(number));
    root->transform().size = {270, 124};
    auto* menu = root->addComponent<MenuOrder>();

    const auto kinds = OrderKinds::slots(number);
    int used = 0;
    for (auto k : kinds) used += k != OrderKinds::Empty ? 1 : 0;
    const std::string folder(RestaurantProfile::of(restaurant)->orderFolder);
    auto& resources = eng::Engine::get().resources();
    for (int i = 0; i < used; ++i) {
        eng::GameObject* item = root->createChild("Item" + std::to_string(i));
        // The pictures fill the bubble's width, big enough to read their topping badges; three stand taller
        // than wide.
        const float width = used == 3 ? 86.0f : 120.0f;
        item->transform().size = {width, 120};
        item->transform().localPosition = {(static_cast<float>(i) - (used - 1) * 0.5f) * (width + 4), 0, 0};
        auto* image = item->addComponent<eng::Image>();
        const auto kind = kinds[static_cast<std::size_t>(i)];
        if (kind == OrderKinds::Drink) image->sprite = resources.sprite(folder + "drink");
        if (kind == OrderKinds::Side) image->sprite = resources.sprite(folder + (restaurant == 1 ? "fries" : "nacho"));
        menu->listFood.push_back(image);
    }
    return root;
}

void registerOrderTemplates(eng::Resources& resources) {
    for (int r = 1; r <= 7; ++r) {
        // The key joins the folder, "Food" and the number; the builder captures r and n by value
        // because it outlives the loop.
        for (int n = 1; n <= OrderKinds::count; ++n)
            resources.registerTemplate(std::string(RestaurantProfile::of(r)->orderFolder) + "Food" + std::to_string(n),
                                       [r, n] { return makeOrderTemplate(r, n); });
    }
}

}  // namespace scenes
