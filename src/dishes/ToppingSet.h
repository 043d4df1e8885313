// The sixteen topping sets of restaurants 2 to 7: per plate line its dish state, code and picture.
#pragma once

#include <array>

#include "dishes/DishStage.h"

struct ToppingSet {
    // The toppings of a set, as bits.
    enum Topping : unsigned { Salad = 1, Guacamole = 2, Chilli = 4, Yogurt = 8 };

    unsigned toppings = 0;
    DishStage burrito;  // restaurant 2's code; the state and picture hold in restaurants 2 to 7
    DishStage taco;

    static const std::array<ToppingSet, 16>& all();
    // The set with exactly these toppings.
    static const ToppingSet& of(unsigned toppings);
    // The set a plate of the line shows at this dish state, or nullptr for a state that is no topping set.
    static const ToppingSet* ofBurritoState(int state);
    static const ToppingSet* ofTacoState(int state);

    // The food code of the set in a restaurant (2 to 7): restaurant 2's code plus the offset; the salad and
    // chilli taco is 345 in restaurant 2 and 12 plus the offset in restaurants 3 to 7.
    int burritoCode(int restaurant) const;
    int tacoCode(int restaurant) const;
};
