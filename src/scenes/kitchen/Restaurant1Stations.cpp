// Restaurant 1's station content: what its pans, clocks, glasses, supplies, toppings, fryer and bin do.
#include "scenes/kitchen/Restaurant1Stations.h"

#include <array>
#include <string>

#include "core/GameConstan.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "level/GameManage.h"
#include "scenes/Ui.h"
#include "scenes/kitchen/KitchenClock.h"
#include "scenes/kitchen/NewMaterialReveals.h"
#include "stations/DragButton.h"
#include "stations/DragFood.h"
#include "stations/FoodManage.h"
#include "stations/GlassControl.h"
#include "stations/Soda.h"
#include "stations/TimeCooking.h"

namespace scenes {

namespace {

using eng::GameObject;
using eng::Vec2;
using Kind = DragButton::Function;
using Option = TimeCooking::FoodOption;

DragButton* station(GameObject* o, Kind kind) {
    auto* b = o->addComponent<DragButton>();
    b->FoodID = kind;
    return b;
}

// The restaurant-1 clock that times `option`, dressed; `food` is the picture it changes.
void addClock(GameObject* clock, Option option, eng::Image* food) {
    auto* t = clock->addComponent<TimeCooking>();
    t->_foodOption = option;
    dressClock(clock, *t, food, option == Option::Coke);
}

GameObject* topping(const eng::Ref<eng::Image>& picture, const char* name, Kind kind) {
    GameObject* o = picture->gameObject();
    o->setName(name);
    station(o, kind);
    addNewMaterialReveal(o, 1);  // each topping comes in at a level of its own
    o->addComponent<DragFood>();
    o->addComponent<eng::CanvasGroup>();
    o->setActive(false);  // the level's food tiers show it
    return o;
}

}  // namespace

void addRestaurant1Stations(GameManage& m, const KitchenRooms& rooms) {
    for (int i = 0; i < static_cast<int>(m.Round_Pan.size()); ++i) {
        station(m.Round_Pan[i].get(), Kind::PanMeat)->PanMeatID = i;
        addClock(m.Clock_Round[i].get(), Option::Meat, m.Meat[i].get());
        placeOnPan(m.Clock_Round[i].get());
    }
    for (int i = 0; i < static_cast<int>(m.Square_Pan.size()); ++i) {
        station(m.Square_Pan[i].get(), Kind::PanSucsage)->PanSucsageID = i;
        addClock(m.Clock_Square[i].get(), Option::Sucsage, m.Sausage[i].get());
        placeOnPan(m.Clock_Square[i].get());
    }

    // Each drink machine carries the drink counter, so the one the level shows starts its glasses.
    for (eng::Ref<GameObject>* machine : {&m.Coke1, &m.Coke2, &m.Coke3}) {
        station(machine->get(), Kind::Coke);
        (*machine)->addComponent<Soda>();
    }
    std::vector<eng::Ref<GameObject>> drinkClocks{m.ClockCoke};
    drinkClocks.insert(drinkClocks.end(), m.ClockCokeUp1.begin(), m.ClockCokeUp1.end());
    drinkClocks.insert(drinkClocks.end(), m.ClockCokeUp2.begin(), m.ClockCokeUp2.end());
    for (const auto& clock : drinkClocks) {
        GameObject* glass = clock->parent();
        auto* picture = glass->find("Glass")->getComponent<eng::Image>();
        glass->addComponent<GlassControl>()->imageGlass = picture;
        addClock(clock.get(), Option::Coke, picture);
    }

    GameObject* fryer = m.ClockMachine->parent();
    station(fryer, Kind::Machine);
    addClock(m.ClockMachine.get(), Option::Machine, m.Item9.get());
    fryer->setActive(false);

    // The supply row: patty, sausage, burger bun, hot-dog bun, the four toppings and the potato.
    station(m.Item1->gameObject(), Kind::Meat);
    GameObject* sausage = m.Item2->gameObject();
    station(sausage, Kind::Sausage);
    addNewMaterialReveal(sausage, 1);  // pops the hot-dog line
    sausage->setActive(false);
    station(m.Item3->gameObject(), Kind::Bun1);
    GameObject* hotdogBun = m.Item4->gameObject();
    station(hotdogBun, Kind::Bun2);
    hotdogBun->setActive(false);
    eng::Image* potato = ui::image(rooms.supplies, "btnPotato", "Kitchen/potato", {630, -470}, {150, 110});
    station(potato->gameObject(), Kind::Potato);
    addNewMaterialReveal(potato->gameObject(), 1);
    potato->gameObject()->setActive(false);

    auto* food = rooms.supplies->addComponent<FoodManage>();
    food->Tomato = topping(m.Item5, "btnTomato", Kind::Tomato);
    food->Lectuce = topping(m.Item6, "btnLectuce", Kind::Lectuce);
    food->Chesse = topping(m.Item7, "btnChesse", Kind::Chesse);
    food->Tuongca = topping(m.Item8, "btnTuongca", Kind::TuongCa);
    food->_hotdog1 = sausage;
    food->hotdog2 = hotdogBun;
    food->Potato = potato->gameObject();
    food->Machine = fryer;

    // The bin shows itself open for a moment when something goes in.
    m.RecycleBin->getComponent<eng::Animator>()->rules.push_back(
        {{eng::Animator::Condition::trigger("Open")}, "Kitchen/bin_open", 0.6f});
}

}  // namespace scenes
