// Choosing the kitchen builder of a restaurant's flow.
#include "scenes/kitchen/Kitchens.h"

#include "core/RestaurantProfile.h"
#include "scenes/kitchen/PlateLockIcons.h"

namespace scenes {

// Runs the one kitchen builder that matches the restaurant's flow, then adds the plate locks by
// restaurant number.
void buildKitchen(GameManage& m, const KitchenRooms& rooms, const RestaurantProfile& restaurant) {
    switch (restaurant.flow) {
    case KitchenFlow::BurgerAndHotDog: buildRestaurant1Kitchen(m, rooms); break;
    case KitchenFlow::ThreeStageBurrito: buildRestaurant2Kitchen(m, rooms); break;
    case KitchenFlow::CheeseOnPlate: buildCheeseOnPlateKitchen(m, rooms); break;
    case KitchenFlow::CheeseOnPan: buildCheeseOnPanKitchen(m, rooms); break;
    }
    // Must follow the builder: the locks look up plates by name, and one not yet laid out would
    // get no icon.
    buildPlateLocks(rooms, restaurant.number);
}

}  // namespace scenes
