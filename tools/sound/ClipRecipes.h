// How each clip the game names is made: one recipe per resource path.
#pragma once

#include <string_view>
#include <vector>

#include "Track.h"

namespace synth {

class ClipRecipes {
public:
    struct Recipe {
        std::string_view path;
        bool loop;           // played as a loop (music, the cooking and burning loops, footsteps)
        Track (*make)();
    };

    // Nothing for a path without a recipe.
    static const Recipe* find(std::string_view path);
    static const std::vector<Recipe>& all();
};

}  // namespace synth
