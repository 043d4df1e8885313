// Per restaurant: its first level, the folders of its order and flight templates and its food-code offset.
#pragma once

#include <array>
#include <string_view>

struct LevelRestaurant {
    // First level of a restaurant (31 for restaurant 2).
    static constexpr int firstLevel(int restaurant) {
        constexpr std::array<int, 7> first{1, 31, 71, 121, 161, 201, 241};
        return restaurant >= 1 && restaurant <= 7 ? first[static_cast<std::size_t>(restaurant - 1)] : 0;
    }
    // Folder of the order template objects ("Order/" + "Food3").
    static constexpr std::string_view orderFolder(int restaurant) {
        constexpr std::array<std::string_view, 7> folders{"Order/",  "Order2/", "Order3/", "Order4/",
                                                          "Downloaded Map2/Order5/", "Downloaded Map2/Order6/",
                                                          "Downloaded Map2/Order7/"};
        return restaurant >= 1 && restaurant <= 7 ? folders[static_cast<std::size_t>(restaurant - 1)] : "";
    }
    // Folder of the served-item flight templates ("OrderEffect/" + "Food8").
    static constexpr std::string_view flightFolder(int restaurant) {
        constexpr std::array<std::string_view, 7> folders{
            "OrderEffect/",  "OrderEffect2/", "OrderEffect3/", "OrderEffect4/", "Downloaded Map2/OrderEffect5/",
            "Downloaded Map2/OrderEffect6/", "Downloaded Map2/OrderEffect7/"};
        return restaurant >= 1 && restaurant <= 7 ? folders[static_cast<std::size_t>(restaurant - 1)] : "";
    }
    // Restaurants 3 to 7 add 10000 x (restaurant - 2) to restaurant 2's food codes.
    static constexpr int codeBase(int restaurant) { return restaurant >= 3 && restaurant <= 7 ? 10000 * (restaurant - 2) : 0; }
    // The drink and side codes customers order.
    static constexpr int drinkCode(int restaurant) { return restaurant == 1 ? 8 : codeBase(restaurant) + 12; }
    static constexpr int sideCode(int restaurant) { return restaurant == 1 ? 9 : codeBase(restaurant) + 13; }
};
