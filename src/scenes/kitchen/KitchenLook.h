// What tells one kitchen flow's shared stations apart: the names of the foods and the side machine's art.
#pragma once

#include <string_view>

namespace scenes {

struct KitchenLook {
    std::string_view roundFood;   // the round pan's food picture
    std::string_view squareFood;  // the square pan's food picture
    std::string_view firstDish;   // the first plate line's dish picture
    std::string_view secondDish;  // the second plate line's dish picture
    std::string_view sideMachine; // the fryer's or nacho machine's art
};

}  // namespace scenes
