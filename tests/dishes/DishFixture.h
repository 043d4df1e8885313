// A restaurant-1 level with its kitchen, its goal popup out of the way and no arrivals of its own; customers and
// dishes are set up by the test, stations are tapped through the real pointer routing.
#pragma once

#include <array>
#include <string>

#include "dishes/ServingHandler.h"
#include "engine/UiLayout.h"
#include "level/LevelFixture.h"
#include "scenes/LevelTemplates.h"

namespace test {

class DishFixture : public LevelFixture {
protected:
    DishFixture() { scenes::registerLevelTemplates(engine().resources()); }

    void SetUp() override {
        startLevel(restaurant_);
        stopArrivals();
        if (eng::GameObject* popup = manage().goldPopup.get()) popup->setActive(false);
        frames(1);  // the stations' first frame
    }

    int restaurant_ = 1;  // a derived fixture may play another restaurant's kitchen

    static ServingHandler* handlerOf(const eng::Ref<eng::GameObject>& station) {
        return station ? station->getComponent<ServingHandler>() : nullptr;
    }
    ServingHandler& burgerPlate(int slot) { return *handlerOf(manage().ListDish_Bugger[static_cast<std::size_t>(slot)]); }
    ServingHandler& hotdogPlate(int slot) { return *handlerOf(manage().ListDish_Hotdog[static_cast<std::size_t>(slot)]); }
    ServingHandler& glass() { return *handlerOf(manage().Soda); }
    ServingHandler& side(int i) { return *handlerOf(manage().Fried[static_cast<std::size_t>(i)]); }

    // A burger or hot dog plate holding the dish of that state and code, its picture shown.
    void putBurger(int slot, int state, int code) {
        manage().SetState_ListDish_Bugger.set("Bugger" + std::to_string(slot), state);
        burgerPlate(slot).idFood = code;
        burgerPlate(slot).gameObject()->find(restaurant_ == 1 ? "Burger" : "Burrito")->setActive(true);
    }
    void putHotdog(int slot, int state, int code) {
        manage().SetState_ListDish_Hotdog.set("Hotdog" + std::to_string(slot), state);
        hotdogPlate(slot).idFood = code;
        hotdogPlate(slot).gameObject()->find(restaurant_ == 1 ? "Hotdog" : "Taco")->setActive(true);
    }

    // A customer at the counter with this order, having waited `waited` seconds.
    PlayerController* orders(std::array<int, 3> order, float waited = 0, float x = 0) {
        PlayerController* c = placeCustomer(x);
        c->isOrder = true;  // arrived: it orders nothing more
        c->idFood = order;
        c->_timeLeft = waited;
        return c;
    }

    // A tap at the centre of a shown station.
    void tapOn(const ServingHandler& h) { tap(eng::UiLayout::screenCenter(h.gameObject()->transform())); }
};

}  // namespace test
