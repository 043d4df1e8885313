// The kitchen of restaurants 5 to 7: the cheese cooks on the burrito pan after the burrito.
#include "scenes/kitchen/BurritoStations.h"
#include "scenes/kitchen/KitchenParts.h"
#include "scenes/kitchen/Kitchens.h"

namespace scenes {

void buildCheeseOnPanKitchen(GameManage& m, const KitchenRooms& rooms) {
    KitchenParts(m, rooms).build({"Burrito", "Meat", "Burrito", "Taco", "Kitchen/nacho_machine"});
    addBurritoStations(m, rooms);
}

}  // namespace scenes
