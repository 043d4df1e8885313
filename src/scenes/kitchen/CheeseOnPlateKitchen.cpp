// The kitchen of restaurants 3 and 4: the cooked burrito goes onto a plate that already holds cheese.
#include "scenes/kitchen/BurritoStations.h"
#include "scenes/kitchen/KitchenParts.h"
#include "scenes/kitchen/Kitchens.h"

namespace scenes {

void buildCheeseOnPlateKitchen(GameManage& m, const KitchenRooms& rooms) {
    KitchenParts(m, rooms).build({"Burrito", "Meat", "Burrito", "Taco", "Kitchen/nacho_machine"});
    addBurritoStations(m, rooms);
}

}  // namespace scenes
