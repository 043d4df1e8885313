// One rank of one product in a restaurant's upgrade table.
#pragma once

#include <string>

struct UpgradeRow {
    int IdProduct = 0;
    int Rank = 0;
    int RankValue = 0;    // cook time in s (pans, nacho machine), a count (plates, drink machine, fryer) or a price
    int PriceCoin = 0;
    int LevelUnlock = 0;  // lowest level number that may buy the rank
    std::string ItemName;
    int PriceGem = 0;     // below 1: coins only
};
