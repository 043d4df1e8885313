// One kitchen builder per kitchen flow, each filling the level controller's first ten children.
#pragma once

#include "scenes/kitchen/KitchenRooms.h"

class GameManage;
struct RestaurantProfile;

namespace scenes {

// Restaurant 1: burgers and hot dogs, fries.
void buildRestaurant1Kitchen(GameManage& m, const KitchenRooms& rooms);
// Restaurant 2: the three-stage burrito and tacos, nachos.
void buildRestaurant2Kitchen(GameManage& m, const KitchenRooms& rooms);
// Restaurants 3 and 4: the cooked burrito goes onto a plate that holds cheese.
void buildCheeseOnPlateKitchen(GameManage& m, const KitchenRooms& rooms);
// Restaurants 5 to 7: the cheese cooks on the burrito pan.
void buildCheeseOnPanKitchen(GameManage& m, const KitchenRooms& rooms);

// The builder of the restaurant's flow.
void buildKitchen(GameManage& m, const KitchenRooms& rooms, const RestaurantProfile& restaurant);

}  // namespace scenes
