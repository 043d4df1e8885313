// The pictures of drinks, glasses and side portions by restaurant and upgrade level.
#pragma once

#include <optional>
#include <string>

class StationArt {
public:
    // The full drink of the restaurant a level belongs to ("Upgrade/Up" + SodaUp + "/soda",
    // "Restaurant2/Up" + Soda2Up + "/tea" ...); nothing outside levels 1 to 280.
    static std::optional<std::string> fullDrink(int level);
    // The empty glass of a restaurant ("Upgrade/Up" + SodaUp + "/glass0", then "/tea0"); nothing outside 1 to 7.
    static std::optional<std::string> emptyGlass(int restaurant);
    // The side portion of the restaurant a level belongs to, at its fries or nacho level (not the machine's).
    static std::optional<std::string> sidePortion(int level);
    // The restaurant's own drink upgrade level: SodaUp in restaurant 1, Soda2Up and its prefixed copies after.
    static int drinkLevel(int restaurant);
};
