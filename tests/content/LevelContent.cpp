// Reads the shipped level database and models orders, kitchen pace and earnings for the content rules.
#include "content/LevelContent.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace content {

namespace {

constexpr double kDrinkSeconds = 7.0;  // "TimeSoda" default: one glass refills in 7 s
constexpr double kHandling = 1.0;      // seconds of tapping per item on top of its cook time
constexpr double kTapSeconds = 0.6;    // one tap or drag of a quick player
constexpr int kTip = 1;                // a tip of 1 coin (served within 25 s); quick serves pay 3

// Restaurant 1's table has no number in its name; restaurant 3, for example, gives
// "UpgradeRestaurant3".
std::string upgradeTable(int restaurant) {
    return restaurant == 1 ? "Upgrade" : "UpgradeRestaurant" + std::to_string(restaurant);
}

// Codes of restaurants 3 to 7 carry a block of 10000 each, while restaurants 1 and 2 use theirs
// bare: restaurant 3 adds 10000 and restaurant 7 adds 50000, so code 20003 is base code 3 in
// restaurant 4.
int offset(int restaurant) { return restaurant >= 3 ? 10000 * (restaurant - 2) : 0; }

// Product ids whose rank-1 values a restaurant-1 code adds up (also the ingredients it needs).
const std::map<int, std::vector<int>>& r1Fields() {
    // Lists only the products that are paid for. codeIngredients() starts from the same list and
    // adds the unpriced ones, such as 1 and 3 for codes 1 to 5, so a change here moves both prices
    // and needs.
    static const std::map<int, std::vector<int>> f{{1, {6, 8}}, {2, {6, 8, 9}}, {3, {6, 8, 9, 13}},
                                                   {4, {6, 8, 9, 12}}, {5, {6, 8, 9, 13, 12}}, {6, {5, 7}},
                                                   {7, {5, 7, 10}}, {8, {11}}, {9, {15}}};
    return f;
}

// The same for restaurants 2 to 7, by code less the restaurant offset.
const std::map<int, std::vector<int>>& laterFields() {
    // Product 5 marks a burrito and product 6 a taco: codeIngredients() tells the two lines apart
    // by them, so a main's list must hold exactly one of the two.
    static const std::map<int, std::vector<int>> f{
        {1, {5, 7}},          {2, {5, 7, 9}},          {3, {5, 7, 9, 10}},     {4, {5, 7, 9, 10, 11}},
        {5, {5, 7, 9, 10, 11, 12}}, {6, {5, 7, 9, 12}}, {7, {6, 8}},           {8, {6, 8, 9}},
        {9, {6, 8, 9, 10}},   {10, {6, 8, 9, 10, 11}}, {11, {6, 8, 9, 10, 11, 12}}, {12, {13}}, {13, {14}}};
    return f;
}

// Restaurant 2's codes outside 1..13 that customers order: the ingredients each needs.
const std::map<int, std::vector<int>>& r2ExtraIngredients() {
    // Used for needs only; codePrice() has its own rule for these codes. The other codes
    // restaurant 2 orders, such as 3, 6 and 7, come from laterFields().
    static const std::map<int, std::vector<int>> f{{106, {5, 7, 10, 12}}, {100, {5, 7, 10}},
                                                   {345, {6, 8, 9, 11}}, {15, {6, 8, 9, 11, 12}},
                                                   {312, {6, 8, 11, 12}}};
    return f;
}

// Counts the extra taps handsSecondsPerCustomer() adds to a main. A code without an entry counts
// as 0; code 10004 in restaurant 3 becomes base 4 and gives 3.
double toppings(int restaurant, int code) {
    if (restaurant == 1) {
        static const std::map<int, int> t{{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 0}, {7, 1}};
        return t.count(code) ? t.at(code) : 0;
    }
    if (restaurant == 2) {
        static const std::map<int, int> t{{3, 2}, {106, 2}, {6, 2}, {100, 1}, {7, 0}, {345, 2}, {15, 3}, {312, 2}};
        return t.count(code) ? t.at(code) : 0;
    }
    static const std::map<int, int> t{{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 2},
                                      {7, 0}, {8, 1}, {9, 2}, {10, 3}, {11, 4}};
    const int base = code - offset(restaurant);
    return t.count(base) ? t.at(base) : 0;
}

// Taps an item needs besides its toppings.
double baseActions(int restaurant, char kind) {
    switch (kind) {
        case 'A': return restaurant == 1 ? 4 : restaurant == 2 ? 6 : 5;
        case 'B': return restaurant == 1 ? 4 : 5;
        case 'D': return 1;
        default: return 2;
    }
}

// Drinks and sides have a single tier, and tierCodes() ignores the value for them. food3 is not
// consulted, so a template with an 'S' counts its side whatever food3 says; the order-kinds rule
// in the tests keeps such templates out of levels without a side.
int tierOf(const Level& l, char kind) {
    switch (kind) {
        case 'A': return l.food1;
        case 'B': return l.food2;
        default: return 1;
    }
}

// Runs a statement for one level number and hands each row to `read`; returns the row count.
template <class Read>
int eachRow(SQLite::Statement& q, const std::string& key, Read read) {
    // SQLite refuses a new binding on a statement that has been stepped and not reset, so the
    // reset has to come first. Stepping on to the end makes duplicate rows visible in the count;
    // the fields then hold the last row read.
    q.reset();
    q.bind(1, key);
    int rows = 0;
    while (q.executeStep()) {
        ++rows;
        read(q);
    }
    return rows;
}

// Treats the codes as equally likely. The early return for an empty list avoids a division by
// zero.
double meanPrice(const Content& c, int restaurant, const std::vector<int>& codes) {
    if (codes.empty()) return 0;
    double sum = 0;
    for (int code : codes) sum += codePrice(c, restaurant, code);
    return sum / static_cast<double>(codes.size());
}

}  // namespace

std::string databasePath() { return std::string(GAME_SOURCE_DIR) + "/content/Skilloro5.db"; }

// Reads levels first, then upgrade ranks, then missions. A level without a row keeps its zero
// defaults and a row count of 0, and a rank without a row keeps `present` false, so gaps are left
// for the tests to report instead of stopping the load.
Content load(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    Content c;
    c.levels.resize(kLevels);
    SQLite::Statement gamePlay(db, "select * from GamePlay where LEVELS=?");
    SQLite::Statement arrivals(db, "select * from TimeInitCus where LEVELS=?");
    SQLite::Statement food(db, "select * from Food where LEVELS=?");
    for (int n = 1; n <= kLevels; ++n) {
        Level& l = c.levels[n - 1];
        l.level = n;
        // Bound as text, as the game's quoted level numbers are: INTEGER affinity must match them.
        const std::string key = std::to_string(n);
        // The columns are taken by position from "select *", so the order of columns in the table
        // is part of the contract; the schema test pins it.
        l.rowsGamePlay = eachRow(gamePlay, key, [&](SQLite::Statement& q) {
            l.customers = q.getColumn(2).getInt();
            l.levelTime = q.getColumn(1).getInt();
            l.customerTime = q.getColumn(6).getDouble();
            l.star1 = q.getColumn(3).getInt();
            l.star2 = q.getColumn(4).getInt();
            l.star3 = q.getColumn(5).getInt();
            l.star = q.getColumn(15).getInt();
            l.orderKinds = q.getColumn(12).getInt();
            l.goalType = q.getColumn(13).getInt();
        });
        l.rowsTimeInitCus = eachRow(arrivals, key, [&](SQLite::Statement& q) {
            l.arrivalMin = q.getColumn(2).getDouble();
            l.arrivalMax = q.getColumn(3).getDouble();
        });
        l.rowsFood = eachRow(food, key, [&](SQLite::Statement& q) {
            l.food1 = q.getColumn(1).getInt();
            l.food2 = q.getColumn(2).getInt();
            l.food3 = q.getColumn(3).getInt();
        });
    }
    for (int r = 1; r <= kRestaurants; ++r) {
        SQLite::Statement q(db, "select * from " + upgradeTable(r) + " where IdProduct=? and Rank=?");
        // Products and ranks count from 1, so index 0 of both array dimensions stays at its
        // defaults.
        for (int id = 1; id <= kProducts; ++id) {
            for (int rank = 1; rank <= 3; ++rank) {
                q.reset();
                // Text again, for the same reason as the level number: the column's INTEGER
                // affinity turns '2' into 2 before comparing.
                q.bind(1, std::to_string(id));
                q.bind(2, std::to_string(rank));
                Rank& out = c.ranks[r - 1][id][rank];
                while (q.executeStep()) {
                    out.present = true;
                    out.value = q.getColumn(2).getInt();
                    out.priceCoin = q.getColumn(3).getInt();
                    out.levelUnlock = q.getColumn(4).getInt();
                    out.name = q.getColumn(5).getString();
                    out.priceGem = q.getColumn(6).getInt();
                }
            }
        }
    }
    SQLite::Statement missions(db, "select * from MISSION");
    while (missions.executeStep()) {
        Mission m;
        m.title = missions.getColumn(0).getString();
        m.content = missions.getColumn(1).getString();
        m.coins = missions.getColumn(2).getInt();
        m.gems = missions.getColumn(3).getInt();
        m.current = missions.getColumn(4).getInt();
        m.finish = missions.getColumn(5).getInt();
        m.isFinish = missions.getColumn(6).getInt();
        c.missions.push_back(m);
    }
    return c;
}

// Tries each restaurant's range in turn: level 75 lies in 71 to 120 and gives 3. Anything outside
// 1 to 280 throws, so callers may index by the result without checking it.
int restaurantOf(int level) {
    for (int r = 1; r <= kRestaurants; ++r) {
        if (level >= firstLevel(r) && level <= lastLevel(r)) return r;
    }
    throw std::out_of_range("no restaurant for level " + std::to_string(level));
}

// at() makes a restaurant outside 1 to 7 throw; 0 also throws, because the index -1 wraps to a
// huge unsigned value.
int firstLevel(int restaurant) {
    static const std::array<int, kRestaurants> first{1, 31, 71, 121, 161, 201, 241};
    return first.at(restaurant - 1);
}

// Derived from the next restaurant's start so that the ranges cannot overlap or leave a gap:
// restaurant 2 ends at 71 - 1 = 70. The last restaurant has no successor and ends at kLevels.
int lastLevel(int restaurant) { return restaurant == kRestaurants ? kLevels : firstLevel(restaurant + 1) - 1; }

bool customerLimited(int g) { return g == 1 || g == 3 || g == 4 || g == 5 || g == 9 || (g >= 11 && g <= 15); }
// coinGoal(), happyGoal() and dishGoal() split types 1 to 15 without overlap, so each type has
// exactly one counter. customerLimited() cuts across them.
bool coinGoal(int g) { return g == 1 || g == 2 || (g >= 5 && g <= 9) || g == 11; }
bool happyGoal(int g) { return g == 3 || g == 10 || g == 13 || g == 15; }
bool dishGoal(int g) { return g == 4 || g == 12 || g == 14; }
// The three extra rules do not overlap either: a goal type has at most one, and types 1, 2, 3, 4
// and 10 have none.
bool noLeftRule(int g) { return g == 5 || g == 8 || g == 13 || g == 14; }
bool noBurnRule(int g) { return g == 6 || g == 11; }
bool noBinRule(int g) { return g == 7 || g == 9 || g == 12 || g == 15; }

// Each letter is one slot of an order, so "DD" is two drinks. The order of the list matters: a
// level uses templates 1 to orderKinds, the first 'B' comes at 6 and the first 'S' at 11. Entry 0
// is empty, and an id above 18 throws.
const std::string& templateKinds(int foodId) {
    static const std::array<std::string, 19> kinds{"",   "A",   "D",   "AD",  "DD", "AA", "B",  "DB", "BB", "BA",
                                                   "ABD", "DAS", "BSD", "BAS", "BS", "AS", "DS", "SS", "S"};
    return kinds.at(foodId);
}

// Gives the codes a slot of this kind may ask for at the tier. An unknown tier gives an empty
// list, which callers read as an empty slot; food2 of 0, for example, means no second main.
std::vector<int> tierCodes(int r, char kind, int tier) {
    if (kind == 'D') return {r == 1 ? 8 : offset(r) + 12};
    if (kind == 'S') return {r == 1 ? 9 : offset(r) + 13};
    std::vector<int> codes;
    if (r == 1) {
        if (kind == 'A') {
            // Only this table has a tier 0, so a restaurant 1 level with food1 of 0 still sells
            // code 1. Each tier widens the choice of the one before.
            static const std::map<int, std::vector<int>> a{{0, {1}}, {1, {1, 2}}, {2, {1, 2, 3}}, {3, {1, 2, 3, 4, 5}}};
            if (a.count(tier)) codes = a.at(tier);
        } else {
            static const std::map<int, std::vector<int>> b{{1, {6}}, {2, {6, 7}}};
            if (b.count(tier)) codes = b.at(tier);
        }
        return codes;
    }
    if (r == 2) {
        // Restaurant 2 differs from the rest: a tier replaces the code of the one before, so there
        // is only one to choose from.
        static const std::map<int, int> a{{1, 3}, {2, 106}, {3, 6}, {4, 100}};
        static const std::map<int, int> b{{1, 7}, {2, 345}, {3, 15}, {4, 312}};
        const auto& table = kind == 'A' ? a : b;
        if (table.count(tier)) codes.push_back(table.at(tier));
        return codes;
    }
    // Number of variants by tier. The last burrito tier adds two at once, from 4 to 6.
    static const std::map<int, int> burritos{{1, 2}, {2, 3}, {3, 4}, {4, 6}};
    static const std::map<int, int> tacos{{1, 2}, {2, 3}, {3, 4}, {4, 5}};
    const auto& variants = kind == 'A' ? burritos : tacos;
    if (!variants.count(tier)) return codes;
    // Burritos take base codes 1 to 6 and tacos follow from 7. Restaurant 4, kind 'B', tier 2 has
    // 3 variants: 20007, 20008 and 20009.
    for (int k = 1; k <= variants.at(tier); ++k) codes.push_back(offset(r) + (kind == 'A' ? k : 6 + k));
    return codes;
}

// Joins the priced products of the code with the unpriced ones its line depends on. Restaurant 2's
// code 106 starts as {5, 7, 10, 12}, gains 1 and 3 as a burrito and 11 for the chilli. An unknown
// code gives an empty set.
std::set<int> codeIngredients(int r, int code) {
    std::set<int> need;
    const std::vector<int>* fields = nullptr;
    if (r == 1) {
        if (r1Fields().count(code)) fields = &r1Fields().at(code);
        if (code >= 1 && code <= 5) need.insert({1, 3});
        if (code == 6 || code == 7) need.insert({2, 4});
        if (code == 8) need.insert(16);
        if (code == 9) need.insert(14);
    } else {
        const int base = code - offset(r);
        if (r == 2 && r2ExtraIngredients().count(code)) {
            fields = &r2ExtraIngredients().at(code);
        } else if (laterFields().count(base)) {
            fields = &laterFields().at(base);
        }
        // Drinks and sides hold neither 5 nor 6, so they skip both lines and get only their own
        // addition below.
        const bool burrito = fields && std::find(fields->begin(), fields->end(), 5) != fields->end();
        const bool taco = fields && std::find(fields->begin(), fields->end(), 6) != fields->end();
        if (burrito) need.insert({1, 3});
        if (burrito && r == 2) need.insert(11);  // restaurant 2 cooks chilli into every burrito
        if (taco) need.insert({2, 4});
        if (base == 12) need.insert(16);
        if (base == 13) need.insert(15);
    }
    if (fields) need.insert(fields->begin(), fields->end());
    return need;
}

// Adds up the rank-1 values of the code's priced products. A rank that was not in the table counts
// as 0, and so does an unknown code.
int codePrice(const Content& c, int r, int code) {
    auto sum = [&](const std::vector<int>& ids) {
        int s = 0;
        for (int id : ids) s += c.rank(r, id, 1).value;
        return s;
    };
    if (r == 1) return r1Fields().count(code) ? sum(r1Fields().at(code)) : 0;
    if (r == 2 && (code == 11 || code == 15 || code == 100 || code == 312 || code == 345)) {
        return sum(laterFields().at(11));  // one shared row: the taco with all four toppings
    }
    const int base = code - offset(r);
    if (r == 2 && code > 13) return 0;  // 106 has no price row
    return laterFields().count(base) ? sum(laterFields().at(base)) : 0;
}

// Takes the first orderKinds templates as equally likely, so each slot adds 1/k. With 3 kinds the
// templates are A, D and AD: 2/3 of an 'A', 2/3 of a 'D' and 4/3 items per order.
OrderStats orderStats(const Content& c, const Level& l) {
    const int r = restaurantOf(l.level);
    OrderStats s;
    // Every kind gets an entry, even at 0, so that readers can use count.at().
    for (char kind : std::string("ABDS")) s.count[kind] = 0;
    // The clamp keeps the template ids inside the table, and leaving at 0 avoids dividing by it.
    const int k = std::clamp(l.orderKinds, 0, 18);
    if (k == 0) return s;
    for (int t = 1; t <= k; ++t) {
        for (char kind : templateKinds(t)) {
            const auto codes = tierCodes(r, kind, tierOf(l, kind));
            if (codes.empty()) continue;  // the slot stays empty
            s.count[kind] += 1.0 / k;
            s.coins += meanPrice(c, r, codes) / k;
            s.items += 1.0 / k;
        }
    }
    return s;
}

// Time one station is taken up by one item at rank 1. With cook times of 7 s, a first main takes 8
// s in restaurant 1, 10 s in restaurant 2 and 11 s in restaurant 5.
double stationCycle(const Content& c, int r, char kind) {
    const double pan1 = c.rank(r, 1, 1).value;
    const double pan2 = c.rank(r, 2, 1).value;
    switch (kind) {
        case 'A':
            if (r == 2) return 9 + kHandling;  // three fixed 3 s stages
            return pan1 + (r >= 5 ? 3 : 0) + kHandling;  // restaurants 5 to 7 add the 3 s cheese stage
        case 'B': return pan2 + kHandling;
        case 'D': return kDrinkSeconds;
        default: return (r == 1 ? pan1 : c.rank(r, 15, 1).value) + kHandling;  // the fryer uses the patty time
    }
}

// Stations work side by side, so the busiest one sets the pace and the times are not added. With
// 2/3 of an 8 s main and 2/3 of a 7 s drink per order, the result is 5.3 s.
double kitchenSecondsPerCustomer(const Content& c, const Level& l) {
    const int r = restaurantOf(l.level);
    const OrderStats s = orderStats(c, l);
    double most = 0;
    for (const auto& [kind, count] : s.count) most = std::max(most, count * stationCycle(c, r, kind));
    return most;
}

// One player does all the tapping, so here the kinds do add up. Restaurant 1 at tier 0 with 3
// order kinds: 2/3 * 4 + 2/3 * 1 = 3.33 taps, or 2 s.
double handsSecondsPerCustomer(const Content& c, const Level& l) {
    const int r = restaurantOf(l.level);
    const OrderStats s = orderStats(c, l);
    double actions = 0;
    for (const auto& [kind, count] : s.count) {
        double extra = 0;
        if (kind == 'A' || kind == 'B') {
            const auto codes = tierCodes(r, kind, tierOf(l, kind));
            // Averages the toppings over the variants: codes 1, 2 and 3 of restaurant 1 have 0, 1
            // and 2, so 1 extra tap.
            for (int code : codes) extra += toppings(r, code);
            if (!codes.empty()) extra /= static_cast<double>(codes.size());
        }
        actions += count * (baseActions(r, kind) + extra);
    }
    return actions * kTapSeconds;
}

// The player taps while the stations cook, so the slower of the two decides.
double paceSecondsPerCustomer(const Content& c, const Level& l) {
    return std::max(kitchenSecondsPerCustomer(c, l), handsSecondsPerCustomer(c, l));
}

double meanArrival(const Level& l) { return (l.arrivalMin + l.arrivalMax) / 2; }

// Without a customer limit the slowest arrival gap is used, or the pace if that is slower still,
// which keeps the estimate low. A level of 120 s with a gap of 10 s gives 110 / 10 = 11 customers.
int servableCustomers(const Content& c, const Level& l) {
    if (customerLimited(l.goalType)) return l.customers;
    const double gap = std::max(l.arrivalMax, paceSecondsPerCustomer(c, l));
    // Customers arriving in the last 10 s cannot be served.
    return gap > 0 ? static_cast<int>(std::floor((l.levelTime - 10) / gap)) : 0;
}

// Every served customer pays the order plus one tip: 11 customers at 20 coins give 11 * 21 = 231.
// A goal type in none of the three sets gives 0.
double goalCeiling(const Content& c, const Level& l) {
    const int served = servableCustomers(c, l);
    const OrderStats s = orderStats(c, l);
    if (coinGoal(l.goalType)) return served * (s.coins + kTip);
    if (dishGoal(l.goalType)) return served * s.items;
    if (happyGoal(l.goalType)) return served;
    return 0;
}

std::set<int> neededProducts(const Level& l) {
    const int r = restaurantOf(l.level);
    std::set<int> need;
    const int k = std::clamp(l.orderKinds, 0, 18);
    std::set<char> kinds;
    // The two iterators come from separate calls and match only because templateKinds() returns a
    // reference to a stored string; returning by value would break this.
    for (int t = 1; t <= k; ++t) kinds.insert(templateKinds(t).begin(), templateKinds(t).end());
    // Takes every code the tier allows, not one per order, so the set covers whatever a customer
    // could ask for. Restaurant 1 with 2 order kinds and food1 of 0 needs codes 1 and 8: products
    // 1, 3, 6, 8, 11 and 16.
    for (char kind : kinds) {
        for (int code : tierCodes(r, kind, tierOf(l, kind))) {
            const auto n = codeIngredients(r, code);
            need.insert(n.begin(), n.end());
        }
    }
    return need;
}

// Built from the food tiers alone and kept apart from neededProducts(), so that comparing the two
// can show an order the kitchen has no button for.
std::set<int> visibleProducts(const Level& l) {
    const int r = restaurantOf(l.level);
    std::set<int> v;
    if (r == 1) {
        v = {1, 3, 6, 8, 11, 16};  // burger line and drinks are always in the kitchen
        if (l.food1 >= 1 && l.food1 <= 3) v.insert(9);
        if (l.food1 >= 2 && l.food1 <= 3) v.insert(13);
        if (l.food1 == 3) v.insert(12);
        if (l.food2 == 1 || l.food2 == 2) v.insert({2, 4, 5, 7});
        if (l.food2 == 2) v.insert(10);
    } else {
        v = {1, 3, 5, 7, 9, 13, 16};  // burrito line, cheese, salad and drinks
        // Restaurant 2's tier-1 burrito needs guacamole and every burrito its chilli stage, so its
        // kitchen shows both from the start.
        if (r == 2) v.insert({10, 11});
        // The thresholds follow the burrito variants: tier 2 brings code 3 with product 10, tier 3
        // code 4 with product 11, tier 4 codes 5 and 6 with product 12.
        if (l.food1 >= 2 && l.food1 <= 4) v.insert(10);
        if (l.food1 >= 3 && l.food1 <= 4) v.insert(11);
        if (l.food1 == 4) v.insert(12);
        // Taco tiers reveal no toppings of their own; those come from food1. In restaurants 3 to 7
        // a taco tier of 2 or more that is above the burrito tier would therefore need a topping
        // that is not shown.
        if (l.food2 >= 1) v.insert({2, 4, 6, 8});
    }
    if (l.food3 == 1) v.insert({14, 15});
    return v;
}

}  // namespace content
