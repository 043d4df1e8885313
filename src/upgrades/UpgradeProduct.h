// One upgradable product of a restaurant's upgrade screen: its keys, run-time fields, pictures and press kind.
#pragma once

#include <string>
#include <string_view>

struct UpgradeProduct {
    // How the level pictures show the level.
    enum class Pictures {
        Count,   // picture i shown while i is below the level (one pan per pan owned)
        Single,  // picture i shown only at level i + 1
        None,    // the reduced drink-machine tile of restaurants 2 to 7
    };
    // What a press hands the purchase popup.
    enum class Press {
        Count,  // count and next count, the values of both ranks; the next value is the new cook time
        Plate,  // the values of both ranks; the new cook time is left as it is
        Value,  // the values of both ranks; the next value is handed on
    };

    int type = 0;                // value of the restaurant's product enumeration
    std::string_view name;       // that value's name ("Round_Pan")
    int idProduct = 0;           // IdProduct in the restaurant's upgrade table
    std::string key;             // settings key of the level ("Pan1", "R3_TacoUp")
    int* level = nullptr;        // run-time level field (shared for pans, plates and the drink machine)
    Pictures pictures = Pictures::Single;
    Press press = Press::Value;
    std::string timeKey;         // cook-time key a purchase writes; empty when none
    int* timeWhole = nullptr;    // cook-time field in whole seconds (restaurants 2 to 7)
    float* timeReal = nullptr;   // cook-time field as a real number (restaurant 1)
    std::string_view art;        // last name of the level pictures
    // The level field is one that all restaurants share (pans, plates, drink machine), loaded per restaurant.
    bool sharedLevel = false;

    bool reduced() const { return pictures == Pictures::None; }
    bool hasCookTime() const { return !timeKey.empty(); }
};
