// Restaurant 2's kitchen: burritos cooked in three stages and taco meat on the pans, the nacho machine.
#include "scenes/kitchen/BurritoStations.h"
#include "scenes/kitchen/KitchenParts.h"
#include "scenes/kitchen/Kitchens.h"

namespace scenes {

void buildRestaurant2Kitchen(GameManage& m, const KitchenRooms& rooms) {
    KitchenParts(m, rooms).build({"Burrito", "Meat", "Burrito", "Taco", "Kitchen/nacho_machine"});
    addBurritoStations(m, rooms);
}

}  // namespace scenes
