// What sets the kitchen tutorials of restaurants 2 to 7 apart, beyond the restaurant profile.
#pragma once

#include <array>

#include "engine/Math.h"

struct KitchenTutorialPlan {
    int restaurant;
    // Day 1 runs at any level of the restaurant while its day-1 key is absent, not only at the first.
    bool dayOneAtAnyLevel;
    // Above the second level the overlay hides itself and the flag is cleared.
    bool hidesAboveDayTwo;
    // The step of the day-2 tutorial's first panel.
    int dayTwoStep;
    // The day-2 square-pan copy stands here, or at the pan's own local position.
    bool squarePanCopyMoved;
    eng::Vec3 squarePanCopyAt;
    // The step-4 pan copy plays the cheese stage ("CookBurrito"): the restaurants whose cheese cooks on the pan.
    bool cheeseCookedOnCopy;
    // Step 5 shows panel 4's hand, pointing at the pan. Restaurant 5 shows it too: without it nothing there
    // tells the player when to tap the pan.
    bool handAtStepFive;

    static const KitchenTutorialPlan* of(int restaurant);
};

namespace kitchen_tutorial_plans {

// clang-format off
inline constexpr std::array<KitchenTutorialPlan, 6> table{{
    {2, false, false, 10, false, {},                   true,  false},
    {3, true,  true,  8,  true,  {343.4f, -195.6f, 0}, false, true},
    {4, false, true,  8,  false, {},                   false, true},
    {5, false, true,  8,  false, {},                   true,  true},
    {6, false, true,  8,  false, {},                   true,  true},
    {7, false, true,  8,  false, {},                   true,  true},
}};
// clang-format on

}  // namespace kitchen_tutorial_plans

inline const KitchenTutorialPlan* KitchenTutorialPlan::of(int restaurant) {
    for (const KitchenTutorialPlan& p : kitchen_tutorial_plans::table)
        if (p.restaurant == restaurant) return &p;
    return nullptr;
}
