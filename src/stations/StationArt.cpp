// Drink, glass and side-portion pictures by restaurant and upgrade level.
#include "stations/StationArt.h"

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "stations/StationKit.h"

using GS = GameSetting;

namespace {

int nachoLevel(int restaurant) {
    // Restaurant 1 keeps its side level in a plain static; the later restaurants read it from
    // their GS::Restaurant record, and a number without a record gives 0.
    if (restaurant == 1) return GS::FriedUp;
    const GS::Restaurant* r = GS::restaurant(restaurant);
    return r ? r->level(GS::LevelField::NachoUp) : 0;
}

// Only a missing profile gives nothing here. The level is not checked, so level 0 still builds a
// path, ending in "0" plus the item.
std::optional<std::string> pictureOf(int restaurant, int level, std::string_view item) {
    const RestaurantProfile* p = RestaurantProfile::of(restaurant);
    if (!p) return std::nullopt;
    return StationKit::art(p->artFolder, level, item);
}

}  // namespace

int StationArt::drinkLevel(int restaurant) {
    if (restaurant == 1) return GS::SodaUp;
    const GS::Restaurant* r = GS::restaurant(restaurant);
    return r ? r->level(GS::LevelField::Soda2Up) : 0;
}

std::optional<std::string> StationArt::fullDrink(int level) {
    // The level is turned into its restaurant first, because the folder, the upgrade field and the
    // item name all depend on it.
    const int r = RestaurantProfile::restaurantOf(level);
    return pictureOf(r, drinkLevel(r), r == 1 ? "/soda" : "/tea");
}

std::optional<std::string> StationArt::emptyGlass(int restaurant) {
    return pictureOf(restaurant, drinkLevel(restaurant), restaurant == 1 ? "/glass0" : "/tea0");
}

std::optional<std::string> StationArt::sidePortion(int level) {
    const int r = RestaurantProfile::restaurantOf(level);
    return pictureOf(r, nachoLevel(r), r == 1 ? "/fried" : "/nacho");
}
