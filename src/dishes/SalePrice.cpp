// The price rows of restaurant 1, restaurant 2, and restaurants 3 to 7 over their own price fields.
#include "dishes/SalePrice.h"

#include "core/GameSetting.h"
#include "dishes/FoodCode.h"

namespace {

using GS = GameSetting;

// Adds topping prices to a base that already includes the meat or sausage. With burger 5, meat 3,
// tomato 1 and cheese 2, code 4 costs 8 + 1 + 2 = 11. Codes 22 to 24 have no case and give no
// price.
std::optional<int> restaurant1(int code) {
    const int burger = GS::PriceBurger + GS::PriceMeat;
    const int hotdog = GS::PriceHotdog + GS::PriceSausage;
    switch (code) {
    case FoodCode::Burger: return burger;
    case FoodCode::BurgerT: return burger + GS::PriceTomato;
    case FoodCode::BurgerTL: return burger + GS::PriceTomato + GS::PriceLettuce;
    case FoodCode::BurgerTC: return burger + GS::PriceTomato + GS::PriceChesse;
    case FoodCode::BurgerTLC: return burger + GS::PriceTomato + GS::PriceLettuce + GS::PriceChesse;
    case FoodCode::Hotdog: return hotdog;
    case FoodCode::HotdogKetchup: return hotdog + GS::PriceKetchup;
    case FoodCode::Soda: return GS::PriceSoda;
    case FoodCode::Fries: return GS::PricePotato;
    default: return std::nullopt;
    }
}

// Restaurants 2 to 7 by restaurant 2's code; `shared` adds restaurant 2's row that prices 11, 15, 100, 312, 345
// alike, and 106 (a guacamole and yogurt burrito, which restaurant 2's customers order) as its own toppings.
std::optional<int> burritoKitchen(const GS::Restaurant& r, int code, bool restaurant2) {
    // The pointer is followed at each call, so a price changed since the last sale counts at once.
    const auto price = [&r](std::size_t i) { return *r.prices[i]; };
    // In the order of GameSetting::priceNames.
    const int burritoBase = price(0), taco = price(1), cheese = price(2), meat = price(3), guacamole = price(4),
              chilli = price(5), yogurt = price(6), salad = price(7), drink = price(8), nacho = price(9);
    // Cheese is part of every burrito and meat part of every taco, so neither appears among the
    // toppings below.
    const int b = burritoBase + cheese;
    const int t = taco + meat;
    const int allFour = salad + guacamole + chilli + yogurt;
    switch (code) {
    case 1: return b;
    case 2: return b + salad;
    case 3: return b + salad + guacamole;
    case 4: return b + salad + guacamole + chilli;
    case 5: return b + allFour;
    // This is not one more step of the series above: yogurt joins salad alone, without guacamole
    // or chilli.
    case 6: return b + salad + yogurt;
    case 7: return t;
    case 8: return t + salad;
    case 9: return t + salad + guacamole;
    case 10: return t + salad + guacamole + chilli;
    case 11: return t + allFour;
    case 12: return drink;
    case 13: return nacho;
    default: break;
    }
    // Elsewhere these codes stay without a price: restaurant 3's 10015 becomes 15 and ends here.
    if (!restaurant2) return std::nullopt;
    switch (code) {
    case 15: case 100: case 312: case 345: return t + allFour;
    case 106: return b + guacamole + yogurt;
    default: return std::nullopt;
    }
}

}  // namespace

// Restaurant 1 is handled first because its prices lie in separate fields and its codes mean other
// dishes: 2 is a burger with tomato there, but a burrito with salad in restaurant 2.
std::optional<int> SalePrice::of(int restaurant, int code) {
    if (restaurant == 1) return restaurant1(code);
    const GS::Restaurant* r = GS::restaurant(restaurant);
    if (!r) return std::nullopt;
    // Taking off the offset lets one switch serve six restaurants: in restaurant 3, 10003 - 10000
    // = 3, a burrito with salad and guacamole.
    return burritoKitchen(*r, code - FoodCode::offset(restaurant), restaurant == 2);
}
