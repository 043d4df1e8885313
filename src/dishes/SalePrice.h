// The sale price of a served item: the sum of the restaurant's price fields that its food code names.
#pragma once

#include <optional>

class SalePrice {
public:
    // The price of the code in the restaurant (1 to 7), read from the price fields now; nothing for a code
    // without a price (one no customer orders) or a restaurant outside 1 to 7.
    static std::optional<int> of(int restaurant, int code);
};
