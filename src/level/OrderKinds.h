// The slot kinds of the 18 order templates: which kind of item stands in each of an order's three slots.
#pragma once

#include <array>

struct OrderKinds {
    // A first main, B second main, D drink, S side, '.' empty.
    enum Kind : char { Empty = '.', FirstMain = 'A', SecondMain = 'B', Drink = 'D', Side = 'S' };
    static constexpr int count = 18;

    // Slot kinds of template 1 to 18; any other number has none.
    static constexpr std::array<Kind, 3> slots(int number) {
        constexpr std::array<const char*, count> table{"A..", "D..", "AD.", "DD.", "AA.", "B..", "DB.", "BB.", "BA.",
                                                       "ABD", "DAS", "BSD", "BAS", "BS.", "AS.", "DS.", "SS.", "S.."};
        std::array<Kind, 3> out{Empty, Empty, Empty};
        if (number < 1 || number > count) return out;
        for (int i = 0; i < 3; ++i) out[static_cast<std::size_t>(i)] = static_cast<Kind>(table[number - 1][i]);
        return out;
    }
};
