// The headless players' sight: it reads the kitchen's objects for what a player would see on the screen.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "support/KitchenView.h"

class BurritoStation;
class DragButton;
class GameManage;
class ServingHandler;

namespace test {

class ObjectSight : public KitchenSight {
public:
    // The level being played; throws when there is none.
    ObjectSight();
    void see(KitchenView& view) override;

private:
    // The orders at the counter, the items ready to serve, coin piles and the side machine.
    void counter(KitchenView& view) const;
    // Restaurant 1's lines, supplies and toppings.
    void burgerKitchen(KitchenView& view) const;
    // The burrito kitchens' lines, supplies and toppings.
    void burritoKitchen(KitchenView& view) const;
    int idOf(const ServingHandler* h) const;

    GameManage& level_;
    std::vector<ServingHandler*> stations_;  // every serving handler of the kitchen, shown or not
    std::vector<DragButton*> buttons_;       // restaurant 1's station controllers, shown or not
    std::vector<BurritoStation*> burritoStations_;  // the later restaurants' stations, shown or not
    std::vector<eng::GameObject*> toppings_;        // their draggable toppings, shown or not
};

}  // namespace test
