// The shipped level database read as the game reads it, with the order, kitchen and earnings model the content rules use.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace content {

constexpr int kLevels = 280;
constexpr int kRestaurants = 7;
constexpr int kProducts = 16;  // product ids 1..16 in every upgrade table

// The level database built from content/db.
std::string databasePath();

// One level, read by the positions of the game's level queries.
struct Level {
    int level = 0;
    int levelTime = 0;       // position 1
    int customers = 0;       // position 2
    int star1 = 0, star2 = 0, star3 = 0;  // positions 3..5
    double customerTime = 0;  // position 6
    int orderKinds = 0;      // position 12
    int goalType = 0;        // position 13
    int star = 0;            // position 15
    double arrivalMin = 0, arrivalMax = 0;  // TimeInitCus positions 2, 3
    int food1 = 0, food2 = 0, food3 = 0;    // Food positions 1..3
    int rowsGamePlay = 0, rowsTimeInitCus = 0, rowsFood = 0;
};

// One upgrade rank, read by the positions of the upgrade tiles.
struct Rank {
    bool present = false;
    int value = 0;        // position 2
    int priceCoin = 0;    // position 3
    int levelUnlock = 0;  // position 4
    std::string name;     // position 5
    int priceGem = 0;     // position 6
};

struct Mission {
    std::string title, content;
    int coins = 0, gems = 0, current = 0, finish = 0, isFinish = 0;
};

struct Content {
    std::vector<Level> levels;  // index level - 1
    // ranks[restaurant - 1][product id][rank]
    std::array<std::array<std::array<Rank, 4>, kProducts + 1>, kRestaurants> ranks{};
    std::vector<Mission> missions;

    const Level& at(int level) const { return levels.at(level - 1); }
    const Rank& rank(int restaurant, int id, int rank) const { return ranks.at(restaurant - 1).at(id).at(rank); }
};

// Reads every table with the game's own statements; throws when the file cannot be read.
Content load(const std::string& path);

// Restaurant ranges.
int restaurantOf(int level);
int firstLevel(int restaurant);
int lastLevel(int restaurant);

// Goal type sets.
bool customerLimited(int goal);
bool coinGoal(int goal);
bool happyGoal(int goal);
bool dishGoal(int goal);
bool noLeftRule(int goal);
bool noBurnRule(int goal);
bool noBinRule(int goal);

// Orders: the kinds of item are 'A' first main, 'B' second main, 'D' drink, 'S' side.
const std::string& templateKinds(int foodId);
std::vector<int> tierCodes(int restaurant, char kind, int tier);
std::set<int> codeIngredients(int restaurant, int code);   // product ids the item needs
int codePrice(const Content& c, int restaurant, int code);  // at rank-1 prices; 0 without a price row

struct OrderStats {
    std::map<char, double> count;  // expected items of each kind per order
    double coins = 0;              // expected sale value of an order at rank-1 prices
    double items = 0;              // expected items per order
};
OrderStats orderStats(const Content& c, const Level& l);

// Seconds a rank-1 station needs per item of the kind, and per customer for the busiest station.
double stationCycle(const Content& c, int restaurant, char kind);
double kitchenSecondsPerCustomer(const Content& c, const Level& l);
// Seconds of a quick player's taps and drags per customer.
double handsSecondsPerCustomer(const Content& c, const Level& l);
double paceSecondsPerCustomer(const Content& c, const Level& l);  // the larger of the two
double meanArrival(const Level& l);

// Customers that can be served: the level's count, or what the time and the kitchen allow.
int servableCustomers(const Content& c, const Level& l);
// A conservative ceiling of the goal counter (coins with 1-coin tips and no combos, dishes or
// happy customers) that perfect play at rank 1 can reach.
double goalCeiling(const Content& c, const Level& l);

// Product ids the level's orders need, and those its kitchen shows (scene plus food set-up).
std::set<int> neededProducts(const Level& l);
std::set<int> visibleProducts(const Level& l);

}  // namespace content
