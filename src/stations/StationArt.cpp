// Drink, glass and side-portion pictures by restaurant and upgrade level.
#include "stations/StationArt.h"

#include "core/GameSetting.h"
#include "level/Restaurants.h"
#include "stations/StationKit.h"

using GS = GameSetting;

namespace {

int nachoLevel(int restaurant) {
    if (restaurant == 1) return GS::FriedUp;
    const GS::Restaurant* r = GS::restaurant(restaurant);
    return r ? *r->levels[10] : 0;  // NachoUp
}

std::optional<std::string> pictureOf(int restaurant, int level, std::string_view item) {
    if (restaurant < 1 || restaurant > Restaurants::count) return std::nullopt;
    return StationKit::art(Restaurants::artFolder(restaurant), level, item);
}

}  // namespace

int StationArt::drinkLevel(int restaurant) {
    if (restaurant == 1) return GS::SodaUp;
    const GS::Restaurant* r = GS::restaurant(restaurant);
    return r ? *r->levels[8] : 0;  // Soda2Up
}

std::optional<std::string> StationArt::fullDrink(int level) {
    const int r = Restaurants::ofLevel(level);
    return pictureOf(r, drinkLevel(r), r == 1 ? "/soda" : "/tea");
}

std::optional<std::string> StationArt::emptyGlass(int restaurant) {
    return pictureOf(restaurant, drinkLevel(restaurant), restaurant == 1 ? "/glass0" : "/tea0");
}

std::optional<std::string> StationArt::sidePortion(int level) {
    const int r = Restaurants::ofLevel(level);
    return pictureOf(r, nachoLevel(r), r == 1 ? "/fried" : "/nacho");
}
