// Flight templates: each served item carries its full food code and a default picture.
#include "scenes/FlightTemplate.h"

#include <string>

#include "core/RestaurantProfile.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "level/MoveFoodCupCake.h"
#include "level/MoveOrder.h"
#include "level/SelfDestroy.h"
#include "level/StarEffect.h"

namespace scenes {

std::vector<int> flightNumbers(int restaurant) {
    std::vector<int> out;
    const int last = restaurant == 1 ? 9 : 13;
    for (int n = 1; n <= last; ++n) out.push_back(n);
    // Restaurant 2's ordered mains outside 1 to 13.
    if (restaurant == 2) out.insert(out.end(), {15, 100, 106, 312, 345});
    return out;
}

std::unique_ptr<eng::GameObject> makeFlightTemplate(int restaurant, int number) {
    auto root = eng::GameObject::make("Food" + std::to_string(number));
    root->transform().size = {90, 90};
    auto* image = root->addComponent<eng::Image>();
    const RestaurantProfile& profile = *RestaurantProfile::of(restaurant);
    image->sprite =
        eng::Engine::get().resources().sprite(std::string(profile.flightFolder) + "food" + std::to_string(number));
    root->addComponent<MoveOrder>()->idFood = profile.codeBase + number;
    return root;
}

std::unique_ptr<eng::GameObject> makeCupCakeFlightTemplate() {
    auto root = eng::GameObject::make("FoodCupCake");
    root->transform().size = {90, 90};
    root->addComponent<eng::Image>()->sprite = eng::Engine::get().resources().sprite("OrderEffect/cupcake");
    root->addComponent<MoveFoodCupCake>();
    return root;
}

std::unique_ptr<eng::GameObject> makeCoinFlightTemplate() {
    auto root = eng::GameObject::make("StarCoin");
    // The top bar's effect flies it and leaves it; it removes itself once there.
    root->addComponent<SelfDestroy>()->time = 1.5f;
    eng::GameObject* coin = root->createChild("Coin");
    coin->transform().size = {60, 60};
    coin->addComponent<eng::Image>()->sprite = eng::Engine::get().resources().sprite("Order/coin");
    // The star sets off on its first frame, after the pile has aimed it at the top bar.
    coin->addComponent<StarEffect>();
    return root;
}

void registerFlightTemplates(eng::Resources& resources) {
    for (int r = 1; r <= 7; ++r) {
        for (int n : flightNumbers(r))
            resources.registerTemplate(std::string(RestaurantProfile::of(r)->flightFolder) + "Food" + std::to_string(n),
                                       [r, n] { return makeFlightTemplate(r, n); });
    }
    resources.registerTemplate("OrderEffect/FoodCupCake", makeCupCakeFlightTemplate);
}

}  // namespace scenes
