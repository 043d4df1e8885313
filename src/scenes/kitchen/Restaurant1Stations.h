// Restaurant 1's station components on the kitchen the shared parts built.
#pragma once

#include "scenes/kitchen/KitchenRooms.h"

class GameManage;

namespace scenes {

// Pans and their clocks, drink counters, glasses, the fryer, the supply row's presses and toppings, the food
// set-up that shows what a level needs, and the bin's opening.
void addRestaurant1Stations(GameManage& m, const KitchenRooms& rooms);

}  // namespace scenes
