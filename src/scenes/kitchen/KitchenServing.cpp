// Each plate knows its line and slot, each glass and side output its kind.
#include "scenes/kitchen/KitchenServing.h"

#include "dishes/DishComponents.h"
#include "dishes/DropTarget.h"
#include "dishes/ServingHandler.h"
#include "engine/GameObject.h"
#include "level/GameManage.h"

namespace scenes {

namespace {

using Kind = ServingHandler::ListFood;

// Gives the kitchen's registered stations their serving handlers: addServing walks the plates,
// drink clocks and side outputs, and serve attaches a handler to each and sets which food it
// handles. A null station gets no handler, and serve returns nullptr so that the plate loops skip
// the slot number.
ServingHandler* serve(eng::GameObject* station, int restaurant, Kind kind) {
    ServingHandler* h = station ? DishComponents::addServingHandler(*station, restaurant) : nullptr;
    if (h) h->_listFoodOrder = kind;
    return h;
}

// The handler goes on the clock's parent, the glass, and an unset clock is skipped before its
// parent is read.
void glass(const eng::Ref<eng::GameObject>& clock, int restaurant) {
    if (clock) serve(clock->parent(), restaurant, Kind::Coke);
}

}  // namespace

void addServing(GameManage& m) {
    const int r = m.Restaurant_NR;
    for (std::size_t i = 0; i < m.ListDish_Bugger.size(); ++i) {
        eng::GameObject* plate = m.ListDish_Bugger[i].get();
        // The slot is the list index, so a null entry still uses up its number: with entry 1 null,
        // the third plate keeps 2.
        if (ServingHandler* h = serve(plate, r, Kind::BurgerOrder)) h->PanMeatID = static_cast<int>(i);
        if (plate) DishComponents::addDropTarget(*plate, r);
    }
    for (std::size_t i = 0; i < m.ListDish_Hotdog.size(); ++i) {
        eng::GameObject* plate = m.ListDish_Hotdog[i].get();
        if (ServingHandler* h = serve(plate, r, Kind::HotdogOrder)) h->PanSucsageID = static_cast<int>(i);
        if (plate) DishComponents::addDropTarget(*plate, r);
    }
    glass(m.ClockCoke, r);
    for (const auto& clock : m.ClockCokeUp1) glass(clock, r);
    for (const auto& clock : m.ClockCokeUp2) glass(clock, r);
    for (const auto& side : m.Fried) serve(side.get(), r, Kind::Fried);
}

}  // namespace scenes
