// Restaurant 1's kitchen: patties and sausages on the pans, burgers and hot dogs on the plates, the fryer.
#include "scenes/kitchen/KitchenParts.h"
#include "scenes/kitchen/Kitchens.h"
#include "scenes/kitchen/Restaurant1Stations.h"

namespace scenes {

void buildRestaurant1Kitchen(GameManage& m, const KitchenRooms& rooms) {
    KitchenParts(m, rooms).build({"Meat", "Sausage", "Burger", "Hotdog", "Kitchen/fries_machine"});
    addRestaurant1Stations(m, rooms);
}

}  // namespace scenes
