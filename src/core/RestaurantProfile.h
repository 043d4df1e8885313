// The seven restaurants: the levels of each, its art and template folders, food codes, keys and kitchen flow.
#pragma once

#include <array>
#include <string_view>

#include "core/GameConstan.h"

// How a restaurant's kitchen cooks and assembles its two main dishes.
enum class KitchenFlow {
    BurgerAndHotDog,    // restaurant 1: patties and sausages on pans, buns and toppings on plates
    ThreeStageBurrito,  // restaurant 2: burrito, cheese and chilli stages on the round pan
    CheeseOnPlate,      // restaurants 3 and 4: the cooked burrito goes onto a plate that holds cheese
    CheeseOnPan,        // restaurants 5 to 7: the cheese cooks on the burrito pan
};

struct RestaurantProfile {
    int number;                     // 1 to 7
    int firstLevel, lastLevel;      // its levels, both included
    int gameplayScene;              // build index of its kitchen
    std::string_view artFolder;     // before the upgrade level: "Restaurant2/Up" + 2 + "/burrito"
    std::string_view baseFolder;    // pictures without a level: "Restaurant2" + "/burrito_1"
    std::string_view orderFolder;   // order templates: "Order2/" + "Food3"
    std::string_view flightFolder;  // served-item flights: "OrderEffect2/" + "Food8"
    int codeBase;                   // restaurants 3 to 7 add it to restaurant 2's food codes
    int drinkCode, sideCode;        // the food codes of the drink and the side order
    std::string_view upgradeTable;  // its upgrade ranks in the level database
    KitchenFlow flow;
    std::string_view tutorialDay1, tutorialDay2;  // settings keys stored once each kitchen tutorial is done
    int day2Level;                                // the level of the second-day tutorial
    int burnWindow;                               // seconds a cooked food waits on its pan before it burns
    // Settings keys of Round_Pan_Num, Dish_Bugger_Num, Square_Pan_Num and Dish_Hotdog_Num, and of the drink level.
    std::array<std::string_view, 4> countKeys;
    std::string_view drinkKey;

    static constexpr int count = 7;

    // Restaurant 1 to 7, or nullptr.
    static constexpr const RestaurantProfile* of(int restaurant);
    // The restaurant whose levels hold `level`, or nullptr outside 1 to 280.
    static constexpr const RestaurantProfile* forLevel(int level);
    // Its number, or 0 outside 1 to 280.
    static constexpr int restaurantOf(int level) {
        const RestaurantProfile* p = forLevel(level);
        return p ? p->number : 0;
    }
};

namespace restaurant_profiles {

using G = GameConstan;
using F = KitchenFlow;

// clang-format off
inline constexpr std::array<RestaurantProfile, RestaurantProfile::count> table{{
    {1, 1, G::levelRestaurant2 - 1, G::id_scene_gameplay, "Upgrade/Up", "Music", "Order/", "OrderEffect/",
     0, 8, 9, "Upgrade", F::BurgerAndHotDog, "TutorialDay1", "TutorialDay2", 2, 7,
     {"Pan1", "Disk1", "Pan2", "Disk2"}, "CokeUp"},
    {2, G::levelRestaurant2, G::levelRestaurant3 - 1, G::id_scene_gameplay_1, "Restaurant2/Up", "Restaurant2",
     "Order2/", "OrderEffect2/", 0, 12, 13, "UpgradeRestaurant2", F::ThreeStageBurrito,
     "TutorialRes2Day1", "TutorialRes2Day2", G::levelRestaurant2 + 1, 3,
     {"Pan1Up", "Disk1Up", "Pan2Up", "Disk2Up"}, "CokeUp"},
    {3, G::levelRestaurant3, G::levelRestaurant4 - 1, G::id_scene_gameplay_3, "Restaurant3/Up", "Restaurant3",
     "Order3/", "OrderEffect3/", 10000, 10012, 10013, "UpgradeRestaurant3", F::CheeseOnPlate,
     "TutorialRes3Day1", "TutorialRes3Day2", G::levelRestaurant3 + 1, 7,
     {"R3_Pan1Up", "R3_Disk1Up", "R3_Pan2Up", "R3_Disk2Up"}, "R3_CokeUp"},
    {4, G::levelRestaurant4, G::levelRestaurant5 - 1, G::id_scene_gameplay_4, "Restaurant4/Up", "Restaurant4",
     "Order4/", "OrderEffect4/", 20000, 20012, 20013, "UpgradeRestaurant4", F::CheeseOnPlate,
     "TutorialRes4Day1", "TutorialRes4Day2", G::levelRestaurant4 + 1, 7,
     {"R4_Pan1Up", "R4_Disk1Up", "R4_Pan2Up", "R4_Disk2Up"}, "R4_CokeUp"},
    {5, G::levelRestaurant5, G::levelRestaurant6 - 1, G::id_scene_gameplay_5, "Downloaded Map2/Restaurant5/Up",
     "Downloaded Map2/Restaurant5", "Downloaded Map2/Order5/", "Downloaded Map2/OrderEffect5/", 30000, 30012,
     30013, "UpgradeRestaurant5", F::CheeseOnPan, "TutorialRes5Day1", "TutorialRes5Day2", G::levelRestaurant5 + 1,
     7, {"R5_Pan1Up", "R5_Disk1Up", "R5_Pan2Up", "R5_Disk2Up"}, "R5_CokeUp"},
    {6, G::levelRestaurant6, G::levelRestaurant7 - 1, G::id_scene_gameplay_6, "Downloaded Map2/Restaurant6/Up",
     "Downloaded Map2/Restaurant6", "Downloaded Map2/Order6/", "Downloaded Map2/OrderEffect6/", 40000, 40012,
     40013, "UpgradeRestaurant6", F::CheeseOnPan, "TutorialRes6Day1", "TutorialRes6Day2", G::levelRestaurant6 + 1,
     7, {"R6_Pan1Up", "R6_Disk1Up", "R6_Pan2Up", "R6_Disk2Up"}, "R6_CokeUp"},
    {7, G::levelRestaurant7, G::levelRestaurant8 - 1, G::id_scene_gameplay_7, "Downloaded Map2/Restaurant7/Up",
     "Downloaded Map2/Restaurant7", "Downloaded Map2/Order7/", "Downloaded Map2/OrderEffect7/", 50000, 50012,
     50013, "UpgradeRestaurant7", F::CheeseOnPan, "TutorialRes7Day1", "TutorialRes7Day2", G::levelRestaurant7 + 1,
     7, {"R7_Pan1Up", "R7_Disk1Up", "R7_Pan2Up", "R7_Disk2Up"}, "R7_CokeUp"},
}};
// clang-format on

}  // namespace restaurant_profiles

constexpr const RestaurantProfile* RestaurantProfile::of(int restaurant) {
    if (restaurant < 1 || restaurant > count) return nullptr;
    return &restaurant_profiles::table[static_cast<std::size_t>(restaurant - 1)];
}

constexpr const RestaurantProfile* RestaurantProfile::forLevel(int level) {
    for (const RestaurantProfile& p : restaurant_profiles::table)
        if (level >= p.firstLevel && level <= p.lastLevel) return &p;
    return nullptr;
}
