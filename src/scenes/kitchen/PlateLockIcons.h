// The lock icons over the plate slots of the restaurant-2-to-7 kitchens, with their plate lock component.
#pragma once

#include "scenes/kitchen/KitchenRooms.h"

namespace scenes {

// Inside "Plates": a "PlateLocks" row with one icon over each of burrito plates 2 and 3 and over taco plates 1
// to 3; the kitchen's first frame hides those over owned plates. Restaurant 1 has none.
void buildPlateLocks(const KitchenRooms& rooms, int restaurant);

}  // namespace scenes
