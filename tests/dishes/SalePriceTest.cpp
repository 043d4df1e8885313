// Sale prices: each code's row sums the restaurant's price fields; codes no customer orders have no price.
#include <gtest/gtest.h>

#include <optional>

#include "core/GameSetting.h"
#include "dishes/SalePrice.h"

namespace {

using GS = GameSetting;
using P = GS::PriceField;

// Every price field a distinct power of two, so a sum names the fields in it.
void distinctPrices() {
    int bit = 1;
    for (int* f : {&GS::PriceBurger, &GS::PriceMeat, &GS::PriceTomato, &GS::PriceLettuce, &GS::PriceChesse,
                   &GS::PriceHotdog, &GS::PriceSausage, &GS::PriceKetchup, &GS::PriceSoda, &GS::PricePotato}) {
        *f = bit;
        bit <<= 1;
    }
    for (int r = 2; r <= 7; ++r) {
        int b = 1;
        for (int* f : GS::restaurant(r)->prices) {
            *f = b * r;  // differs by restaurant, so a wrong restaurant's field shows
            b <<= 1;
        }
    }
}

int r2(int restaurant, std::initializer_list<P> fields) {
    int sum = 0;
    for (P f : fields) sum += GS::restaurant(restaurant)->price(f);
    return sum;
}

TEST(SalePrice, EachCodeSumsItsRowsFields) {
    distinctPrices();
    const int burger = GS::PriceBurger + GS::PriceMeat, hotdog = GS::PriceHotdog + GS::PriceSausage;
    struct Case {
        int restaurant, code;
        std::optional<int> price;
    };
    const auto B = [](int r) { return r2(r, {P::PriceBurrito, P::PriceCheese}); };
    const auto T = [](int r) { return r2(r, {P::PriceTaco, P::PriceMeat2}); };
    const auto all4 = [](int r) { return r2(r, {P::PriceSalad, P::PriceGuacaole, P::PriceChilli, P::PriceYorgurt}); };
    const Case cases[] = {
        {1, 1, burger},
        {1, 2, burger + GS::PriceTomato},
        {1, 3, burger + GS::PriceTomato + GS::PriceLettuce},
        {1, 4, burger + GS::PriceTomato + GS::PriceChesse},
        {1, 5, burger + GS::PriceTomato + GS::PriceLettuce + GS::PriceChesse},
        {1, 6, hotdog},
        {1, 7, hotdog + GS::PriceKetchup},
        {1, 8, GS::PriceSoda},
        {1, 9, GS::PricePotato},
        {1, 22, std::nullopt}, {1, 23, std::nullopt}, {1, 24, std::nullopt}, {1, 0, std::nullopt},
        {2, 1, B(2)},
        {2, 6, B(2) + r2(2, {P::PriceSalad, P::PriceYorgurt})},
        {2, 10, T(2) + r2(2, {P::PriceSalad, P::PriceGuacaole, P::PriceChilli})},
        {2, 11, T(2) + all4(2)},
        {2, 100, T(2) + all4(2)},  // the guacamole burrito shares the taco row
        {2, 345, T(2) + all4(2)},
        {2, 106, B(2) + r2(2, {P::PriceGuacaole, P::PriceYorgurt})},  // its own toppings
        {2, 12, r2(2, {P::PriceSoda2})},
        {2, 13, r2(2, {P::PriceNacho})},  // also the salad and yogurt taco
        {2, 1997, std::nullopt}, {2, 16, std::nullopt},
        {3, 10005, B(3) + all4(3)},
        {4, 20012, r2(4, {P::PriceSoda2})},  // also the salad and chilli taco
        {7, 50013, r2(7, {P::PriceNacho})},
        {5, 30100, std::nullopt}, {3, 10345, std::nullopt}, {3, 5, std::nullopt},  // no shared row, no other offset
        {8, 1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SalePrice::of(c.restaurant, c.code), c.price) << c.restaurant << "/" << c.code;
}

}  // namespace
