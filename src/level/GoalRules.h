// The level's goal rules: the station flags of each restaurant by number, and whether a rule was broken.
#pragma once

class GoalRules {
public:
    // A goal rule was broken in this level; the lost screen then shows its broken-rule panel (`GameLost::errorPlay`).
    static inline bool errorPlay = false;

    // The flag of restaurant 1 to 7, or nullptr for any other number.
    static bool* burnFlag(int restaurant);
    static bool* binFlag(int restaurant);
    // Clears both flags of that restaurant; other numbers change nothing.
    static void clear(int restaurant);
};
