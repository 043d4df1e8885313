// The goal-rule flags of the station controller class of each restaurant, by restaurant number.
#pragma once

class StationRules {
public:
    // The flag of restaurant 1 to 7, or nullptr for any other number.
    static bool* burnFlag(int restaurant);
    static bool* binFlag(int restaurant);
    // Clears both flags of that restaurant; other numbers change nothing.
    static void clear(int restaurant);
};
