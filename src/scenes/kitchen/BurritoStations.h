// The station content of the kitchens of restaurants 2 to 7.
#pragma once

#include "scenes/kitchen/KitchenRooms.h"

class GameManage;

namespace scenes {

// What the pans, clocks, drink machines, glasses, supplies, toppings, nacho machine and bin of the level
// controller's restaurant do; the kitchen's standard rows must be built first.
void addBurritoStations(GameManage& m, const KitchenRooms& rooms);

}  // namespace scenes
