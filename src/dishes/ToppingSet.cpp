// The topping-set table of restaurants 2 to 7.
#include "dishes/ToppingSet.h"

#include "dishes/FoodCode.h"

namespace {

using T = ToppingSet;
constexpr unsigned S = T::Salad, G = T::Guacamole, C = T::Chilli, Y = T::Yogurt;

// Each row holds the topping bits, then the state, code and picture of the burrito and of the
// taco. States are unique within a column but not across the two: 3 is the salad burrito and also
// the plain taco, so a lookup must know its line. The empty set stays first because of() falls
// back to it.
const std::array<ToppingSet, 16> kSets{{
    {0, {2, 1, "/burrito_1"}, {3, 7, "/taco_1"}},
    {S, {3, 2, "/burrito_2"}, {4, 8, "/taco_2"}},
    {G, {100, 100, "/burrito_10"}, {105, 109, "/taco_10"}},
    {C, {312, 316, "/burrito_14"}, {108, 112, "/taco_11"}},
    {Y, {407, 406, "/burrito_15"}, {109, 113, "/taco_12"}},
    {S | G, {4, 3, "/burrito_3"}, {5, 9, "/taco_3"}},
    {S | C, {12, 16, "/burrito_7"}, {8, 345, "/taco_7"}},
    {S | Y, {7, 6, "/burrito_6"}, {9, 13, "/taco_6"}},
    {G | C, {112, 116, "/burrito_11"}, {208, 212, "/taco_14"}},
    {G | Y, {107, 106, "/burrito_12"}, {209, 213, "/taco_13"}},
    {C | Y, {507, 506, "/burrito_16"}, {308, 312, "/taco_15"}},
    {S | G | C, {5, 4, "/burrito_4"}, {6, 10, "/taco_4"}},
    {S | G | Y, {13, 17, "/burrito_9"}, {10, 14, "/taco_9"}},
    {S | C | Y, {14, 18, "/burrito_8"}, {11, 15, "/taco_8"}},
    {G | C | Y, {212, 216, "/burrito_13"}, {508, 512, "/taco_16"}},
    {S | G | C | Y, {6, 5, "/burrito_5"}, {7, 11, "/taco_5"}},
}};

}  // namespace

const std::array<ToppingSet, 16>& ToppingSet::all() { return kSets; }

const ToppingSet& ToppingSet::of(unsigned toppings) {
    // The mask drops unknown bits, and the rows cover all sixteen combinations, so a masked value
    // finds its row: 3 (salad and guacamole) gives burrito state 4.
    for (const ToppingSet& s : kSets)
        if (s.toppings == (toppings & (S | G | C | Y))) return s;
    return kSets[0];
}

const ToppingSet* ToppingSet::ofBurritoState(int state) {
    for (const ToppingSet& s : kSets)
        if (s.burrito.state == state) return &s;
    return nullptr;
}

const ToppingSet* ToppingSet::ofTacoState(int state) {
    for (const ToppingSet& s : kSets)
        if (s.taco.state == state) return &s;
    return nullptr;
}

int ToppingSet::burritoCode(int restaurant) const { return burrito.code + FoodCode::offset(restaurant); }

int ToppingSet::tacoCode(int restaurant) const {
    // The match is exact: salad, chilli and yogurt together keep their table code, 15 plus the
    // offset.
    if (toppings == (S | C) && restaurant >= 3) return FoodCode::Drink + FoodCode::offset(restaurant);
    return taco.code + FoodCode::offset(restaurant);
}
