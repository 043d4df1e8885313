// The seven restaurants: which levels belong to each and the folder of its upgrade-level art.
#pragma once

#include <array>
#include <string_view>

class Restaurants {
public:
    static constexpr int count = 7;

    // The restaurant (1 to 7) a level belongs to, or 0 for a number outside 1 to 280.
    static constexpr int ofLevel(int level) {
        constexpr std::array<int, 8> firstLevel{1, 31, 71, 121, 161, 201, 241, 281};
        if (level < firstLevel[0] || level >= firstLevel[7]) return 0;
        int r = 1;
        while (level >= firstLevel[static_cast<std::size_t>(r)]) ++r;
        return r;
    }

    // The art folder before the upgrade level ("Upgrade/Up" + 2 + "/burgers"); empty outside 1 to 7.
    static constexpr std::string_view artFolder(int restaurant) {
        constexpr std::array<std::string_view, 7> folders{
            "Upgrade/Up",
            "Restaurant2/Up",
            "Restaurant3/Up",
            "Restaurant4/Up",
            "Downloaded Map2/Restaurant5/Up",
            "Downloaded Map2/Restaurant6/Up",
            "Downloaded Map2/Restaurant7/Up"};
        if (restaurant < 1 || restaurant > count) return {};
        return folders[static_cast<std::size_t>(restaurant - 1)];
    }
};
