// The served-item flight: its picture by code and upgrade level, the half-second flight and the hop.
#include "level/MoveOrder.h"

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"
#include "level/TutorialState.h"

namespace {

// Flies a copy of a served item to its customer and then removes it. On enable the picture is
// chosen from the food code, and on start the item is put inside a new holder object. The holder
// carries the straight flight while the item hops inside it, so the two tweens never write the
// same position. When the flight ends, onComplete destroys the holder and the item with it.
std::string path(int restaurant, int level, const std::string& name) {
    return std::string(RestaurantProfile::of(restaurant)->artFolder) + std::to_string(level) + name;
}

}  // namespace

std::string MoveOrder::pictureFor(int code, int level) {
    const int r = RestaurantProfile::restaurantOf(level);
    if (r == 1) {
        if (code >= 1 && code <= 5) return path(1, GameSetting::BurgerUp, "/burger" + std::to_string(code + 1));
        if (code == 7) return path(1, GameSetting::HotdogUp, "/hd7");
        if (code == 8) return path(1, GameSetting::SodaUp, "/soda");
        if (code == 9) return path(1, GameSetting::FriedUp, "/fried");
    }
    if (r == 2) {
        if (code >= 1 && code <= 6) return path(2, GameSetting::BurritoUp, "/burrito_" + std::to_string(code));
        if (code >= 7 && code <= 11) return path(2, GameSetting::TacoUp, "/taco_" + std::to_string(code - 6));
        if (code == 13) return path(2, GameSetting::NachoUp, "/nacho");
    }
    // Restaurants 3 to 7 are told by the code's offset, whatever the level.
    const int restaurant = code / 10000 + 2;
    // Codes below 10000 give restaurant 2 here and end as an empty path. Code 30008 gives
    // restaurant 5, and with a base of 30000 k is 8, which is "/taco_2".
    const GameSetting::Restaurant* fields = GameSetting::restaurant(restaurant);
    if (restaurant < 3 || !fields) return {};
    const int k = code - RestaurantProfile::of(restaurant)->codeBase;
    using L = GameSetting::LevelField;
    if (k >= 1 && k <= 6) return path(restaurant, fields->level(L::BurritoUp), "/burrito_" + std::to_string(k));
    if (k >= 7 && k <= 11) return path(restaurant, fields->level(L::TacoUp), "/taco_" + std::to_string(k - 6));
    if (k == 13) return path(restaurant, fields->level(L::NachoUp), "/nacho");
    return {};
}

void MoveOrder::onEnable() {
    std::string picture = pictureFor(idFood, GameSetting::Num_Levels);
    if (picture.empty()) return;
    if (auto* image = gameObject()->getComponent<eng::Image>()) image->sprite = eng::Engine::get().resources().sprite(picture);
}

void MoveOrder::start() {
    auto& engine = eng::Engine::get();
    eng::GameObject* item = gameObject();
    // The holder takes the item's place under the same parent and at the same position, so the
    // item's local position inside it starts at zero and the hop can end at local y 0.
    eng::GameObject* holder = engine.createObject("Parent", item->parent());
    holder->transform().setPosition(item->transform().position());
    item->setParent(holder, true);
    if (TutorialState<1>::isTutorial) holder->setAsFirstSibling();

    const eng::GameObject* target = _target.get();
    // Without a target the flight goes nowhere but still completes after half a second, so the
    // item is cleaned up all the same.
    const eng::Vec3 to = target ? target->transform().position() : holder->transform().position();
    eng::Tween::move(holder, to, 0.5f).setOnComplete(this, "onComplete");

    // The hop: 0.3 world units up inside the holder, and back down from 0.25 s.
    const float scaleY = holder->transform().lossyScale().y;
    // Local units are world units divided by the holder's scale: at scale 0.5 the item rises 0.6
    // locally to move 0.3 in the world. A zero scale gives no hop instead of a division by zero.
    const float up = scaleY != 0 ? 0.3f / scaleY : 0.0f;
    eng::Tween::moveLocalY(item, item->transform().localPosition.y + up, 0.25f).setEase(eng::Ease::OutQuart);
    eng::Tween::moveLocalY(item, 0, 0.25f).setDelay(0.25f).setEase(eng::Ease::InCubic);
}

void MoveOrder::onComplete() {
    // The empty holder goes with the item.
    eng::GameObject* item = gameObject();
    eng::GameObject* holder = item->parent();
    // The name check keeps an item that was never put in a holder from taking its real parent down
    // with it.
    eng::Engine::get().destroy(holder && holder->name() == "Parent" ? holder : item);
}

bool MoveOrder::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<MoveOrder> table{{"onComplete", &MoveOrder::onComplete}};
    return table.call(*this, method, arg) || Component::call(method, arg);
}
