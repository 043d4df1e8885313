// One stage of a dish on a plate: its dish state, its food code (0 for none) and its picture name.
#pragma once

#include <string_view>

struct DishStage {
    int state = 0;
    int code = 0;
    std::string_view picture;  // after the art folder and upgrade level ("/burger3")

    friend constexpr bool operator==(const DishStage&, const DishStage&) = default;
};
