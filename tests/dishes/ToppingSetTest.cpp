// The topping-set vocabulary of restaurants 2 to 7: one set per topping combination, states found back, offsets.
#include <gtest/gtest.h>

#include <set>

#include "dishes/ToppingSet.h"

using T = ToppingSet;

TEST(ToppingSet, EveryCombinationHasOneSetWhoseStatesLeadBackToIt) {
    std::set<unsigned> seen;
    for (const ToppingSet& s : T::all()) {
        seen.insert(s.toppings);
        EXPECT_EQ(&T::of(s.toppings), &s);
        EXPECT_EQ(T::ofBurritoState(s.burrito.state), &s);
        EXPECT_EQ(T::ofTacoState(s.taco.state), &s);
    }
    EXPECT_EQ(seen.size(), 16u);
    // Base stages are no topping set.
    for (int state : {0, 1, 999999}) {
        EXPECT_EQ(T::ofBurritoState(state), nullptr) << state;
        EXPECT_EQ(T::ofTacoState(state), nullptr) << state;
    }
}

TEST(ToppingSet, CodesCarryTheOffsetAndTheSaladChilliTacoBecomesTheDrinkCode) {
    struct Case {
        unsigned toppings;
        int restaurant;
        int burrito, taco;
    };
    const Case cases[] = {
        {T::Salad, 2, 2, 8},
        {T::Salad, 5, 30002, 30008},  // the state carries no offset, the code does
        {T::Salad | T::Chilli, 2, 16, 345},
        {T::Salad | T::Chilli, 4, 20016, 20012},  // the drink code of restaurant 4
        {T::Salad | T::Yogurt, 2, 6, 13},         // the nachos code of restaurant 2
        {T::Salad | T::Yogurt, 7, 50006, 50013},
        {T::Guacamole | T::Yogurt, 3, 10106, 10213},
    };
    for (const Case& c : cases) {
        const ToppingSet& s = T::of(c.toppings);
        EXPECT_EQ(s.burritoCode(c.restaurant), c.burrito) << c.toppings << " in " << c.restaurant;
        EXPECT_EQ(s.tacoCode(c.restaurant), c.taco) << c.toppings << " in " << c.restaurant;
    }
    EXPECT_EQ(T::of(T::Salad).burrito.state, 3);
}
