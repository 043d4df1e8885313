// Topping drops: the plate's line and slot from its name, then the recipe row for the slot's dish state.
#include "dishes/DropTarget.h"

#include <array>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "core/SoundManager.h"
#include "dishes/ServingHandler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "level/GameManage.h"

namespace {

using GS = GameSetting;

// The upgrade level that names the pictures of a plate line in a restaurant.
int lineLevel(int restaurant, DropTarget::Line line) {
    // Restaurant 1 keeps its two levels in global fields, the others in a record per restaurant;
    // without a record, level 1 still gives a usable number.
    const bool first = line == DropTarget::Line::First;
    if (restaurant == 1) return first ? GS::BurgerUp : GS::HotdogUp;
    const GS::Restaurant* r = GS::restaurant(restaurant);
    if (!r) return 1;
    return r->level(first ? GS::LevelField::BurritoUp : GS::LevelField::TacoUp);
}

void play(DropTarget::Sound sound) {
    SoundManager* s = SoundManager::instance();
    if (!s) return;
    switch (sound) {
    case DropTarget::Sound::TapFood: s->Sound_TapFood(); break;
    case DropTarget::Sound::Tomato: s->Sound_Tomato(); break;
    case DropTarget::Sound::Cheese: s->Sound_Cheese(); break;
    case DropTarget::Sound::Salad: s->Sound_Salad(); break;
    }
}

}  // namespace

// The lookup repeats on each call while the reference is empty, so the result can be nullptr and
// callers must check it.
GameManage* DropTarget::Manage() {
    if (!_manage) {
        if (auto* o = eng::Engine::get().findWithTag("GameController")) _manage = o->getComponent<GameManage>();
    }
    return _manage.get();
}

// Drop() finds the plate by this copy, so renaming the object later does not move it to another
// slot.
void DropTarget::start() { nameDish = gameObject()->name(); }

bool DropTarget::plateOf(std::string_view name, Line& line, int& slot) {
    static constexpr std::array<std::string_view, 6> plates{"btnDish1", "btnDish2", "btnDish3",
                                                            "btnDish4", "btnDish5", "btnDish6"};
    for (std::size_t i = 0; i < plates.size(); ++i) {
        if (plates[i] != name) continue;
        // Names alternate between the lines: "btnDish4" has index 3, which is odd, so it is the
        // second line, slot 3 / 2 = 1.
        line = i % 2 == 0 ? Line::First : Line::Second;
        slot = static_cast<int>(i / 2);
        return true;
    }
    return false;
}

void DropTarget::onDrop(const eng::PointerEvent& e) {
    if (e.dragged) Drop(e.dragged->name());
}

bool DropTarget::Drop(std::string_view topping) {
    Line line{};
    int slot = 0;
    return plateOf(nameDish, line, slot) && dropOn(topping, line, slot);
}

// dropped() is told even when no row applied, because some tutorials move on after any salad drop.
bool DropTarget::dropOn(std::string_view topping, Line line, int slot) {
    const bool applied = apply(topping, line, slot, recipe());
    dropped(topping, line, applied);
    return applied;
}

// At most one row is applied per drop: the loop returns after the first match, so the new state is
// not matched against the later rows.
bool DropTarget::apply(std::string_view topping, Line line, int slot, std::span<const Row> rows) {
    GameManage* m = Manage();
    if (!m) return false;
    const bool first = line == Line::First;
    StateRegistry& states = first ? m->SetState_ListDish_Bugger : m->SetState_ListDish_Hotdog;
    // Slot 1 gives "Bugger1" or "Hotdog1". ServingHandler builds the same keys when it frees a
    // plate, so the spelling must stay equal in both places.
    const std::string key = (first ? "Bugger" : "Hotdog") + std::to_string(slot);
    const std::optional<int> state = states.get(key);
    if (!state) return false;

    for (const Row& row : rows) {
        if (row.topping != topping || row.line != line || row.from != *state) continue;
        // The search goes on after this skip, so a later row for the same topping and state can
        // still apply.
        if (row.secondFood && GS::FoodID2 < 1) continue;
        const auto& plates = first ? m->ListDish_Bugger : m->ListDish_Hotdog;
        const auto& pictures = first ? m->Bugger : m->Hotdog;
        const auto i = static_cast<std::size_t>(slot);
        // The plate's food code must follow its dish state, since serving looks for customers by
        // idFood. A slot beyond the list skips only this step; the state still changes.
        if (eng::GameObject* plate = i < plates.size() ? plates[i].get() : nullptr)
            if (auto* handler = plate->getComponent<ServingHandler>()) handler->idFood = row.code;
        states.set(key, row.to);
        // A row with artRestaurant 2 used in restaurant 1 takes both the folder and the upgrade
        // level from restaurant 2. At level 3, "/burrito_3" becomes that folder followed by
        // "3/burrito_3".
        const int art = row.artRestaurant ? row.artRestaurant : restaurant_;
        if (eng::Image* picture = i < pictures.size() ? pictures[i].get() : nullptr)
            if (const RestaurantProfile* p = RestaurantProfile::of(art))
                picture->sprite = eng::Engine::get().resources().sprite(
                    std::string(p->artFolder) + std::to_string(lineLevel(art, line)) + std::string(row.picture));
        play(row.sound);
        return true;
    }
    return false;
}
