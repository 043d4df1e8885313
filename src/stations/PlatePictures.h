// The plate pictures of restaurants 2 to 7 before a topping set: the bare bases, after the restaurant's base
// folder, and the stages laid on them, after its art folder and the line's level.
#pragma once

#include <string_view>

struct PlatePictures {
    static constexpr std::string_view burritoBase = "/dish_burrito", tacoBase = "/dish";
    static constexpr std::string_view cheeseOnBase = "/burrito_0";  // restaurants 3 and 4
    static constexpr std::string_view shellOnBase = "/taco_0";      // restaurants 3 to 7
    static constexpr std::string_view meatOnBase = "/pasta-1";      // restaurant 2's taco meat before its shell
};
