// The burger and hot dog kitchen as a player works it: cooked food onto buns first, then new food on the
// pans for the orders not yet covered, toppings toward an order, fries, buns, and the bin for burnt food.
#include "support/Restaurant1Bot.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/GameSetting.h"
#include "dishes/FoodCode.h"
#include "level/GoalType.h"
#include "stations/DragButton.h"
#include "support/ObjectSight.h"

namespace test {

namespace {

using Kind = DragButton::Function;
int kind(Kind k) { return static_cast<int>(k); }

constexpr unsigned T = 1, L = 2, C = 4, K = 8;

// The topping buttons, in the order the bot adds them (tomato first keeps a burger orderable).
struct Topping {
    unsigned bit;
    const char* name;
};
constexpr std::array<Topping, 4> kToppings{{{T, "btnTomato"}, {L, "btnLectuce"}, {C, "btnChesse"}, {K, "btnTuongca"}}};

// What a plate of a line holds and what its dish is meant for.
struct Planned {
    const KitchenView::Plate* plate;
    int target = -1;  // the toppings of the order its dish is meant for, -1 for none
    int rank = -1;    // that order's place by wait
};

int count(const KitchenView::Line& line, int state) {
    return static_cast<int>(std::count_if(line.plates.begin(), line.plates.end(),
                                          [state](const KitchenView::Plate& p) { return p.state == state; }));
}

// Removes one code of `demand` that a dish with `has` toppings can become (the fewest toppings to add); the
// target's toppings, or -1.
int claim(std::vector<int>& demand, int has, bool burger) {
    auto best = demand.end();
    int bestExtra = 99;
    for (auto it = demand.begin(); it != demand.end(); ++it) {
        const int want = Restaurant1Bot::toppingsOf(*it, burger);
        if (want < 0 || (want & has) != has) continue;
        const int extra = std::popcount(static_cast<unsigned>(want & ~has));
        if (extra < bestExtra) best = it, bestExtra = extra;
    }
    if (best == demand.end()) return -1;
    const int target = Restaurant1Bot::toppingsOf(*best, burger);
    demand.erase(best);
    return target;
}

}  // namespace

struct Restaurant1Bot::Plan {
    std::vector<Planned> plates[2];
    std::vector<int> left;  // orders no plate holds a dish for, by wait
};

Restaurant1Bot::Restaurant1Bot(eng::Engine& engine) : Restaurant1Bot(engine, std::make_unique<ObjectSight>()) {}

Restaurant1Bot::Restaurant1Bot(eng::Engine& engine, std::unique_ptr<KitchenSight> sight)
    : KitchenBot(engine, std::move(sight)) {}

int Restaurant1Bot::toppingsOf(int code, bool burger) {
    if (burger) {
        switch (code) {
        case FoodCode::Burger: return 0;
        case FoodCode::BurgerT: return T;
        case FoodCode::BurgerTL: return T | L;
        case FoodCode::BurgerTC: return T | C;
        case FoodCode::BurgerTLC: return T | L | C;
        case FoodCode::BurgerC: return C;
        case FoodCode::BurgerL: return L;
        case FoodCode::BurgerLC: return L | C;
        default: return -1;
        }
    }
    if (code == FoodCode::Hotdog) return 0;
    if (code == FoodCode::HotdogKetchup) return K;
    return -1;
}

bool Restaurant1Bot::canTop(int has, int want) const {
    for (const Topping& t : kToppings)
        if ((static_cast<unsigned>(want) & ~static_cast<unsigned>(has) & t.bit) && !view().topping(t.name)) return false;
    return true;
}

Restaurant1Bot::Plan Restaurant1Bot::plan() const {
    Plan plan;
    std::vector<Dish> dishes;
    for (int l = 0; l < 2; ++l)
        for (const KitchenView::Plate& p : view().lines[l].plates) {
            plan.plates[l].push_back({&p});
            if (const int has = toppingsOf(p.code, l == 0); has >= 0) dishes.push_back({p.id, l, has});
        }
    plan.left = assign(
        plateOrders(), dishes, [](int code, int line) { return toppingsOf(code, line == 0); },
        [this](const Dish& d, int want) { return canTop(d.toppings, want); });
    for (auto& line : plan.plates)
        for (Planned& p : line)
            for (const Dish& d : dishes)
                if (d.plate == p.plate->id) p.target = d.target, p.rank = d.rank;
    return plan;
}

bool Restaurant1Bot::mayServe(const KitchenView::Item& item) {
    const Plan p = plan();
    for (int l = 0; l < 2; ++l)
        for (const Planned& plate : p.plates[l])
            if (plate.plate->id == item.id) return plate.target == toppingsOf(item.code, l == 0);
    return true;
}

bool Restaurant1Bot::cook() {
    const Plan p = plan();
    // Cooked food burns if it waits: onto a bun, or a bun for it.
    for (int l = 0; l < 2; ++l) {
        const KitchenView::Line& line = view().lines[l];
        const eng::Vec2* bun = view().supply(kind(l == 0 ? Kind::Bun1 : Kind::Bun2));
        for (const KitchenView::Pan& pan : line.pans)
            if (pan.ready && !pan.burnt) {
                if (count(line, 1) > 0) return tap(pan.at);
                if (count(line, 0) > 0 && bun) return tap(*bun);
            }
    }
    return work(0, p) || work(1, p) || fries(p.left);
}

bool Restaurant1Bot::work(int l, const Plan& plan) {
    const bool burger = l == 0;
    const KitchenView::Line& line = view().lines[l];
    // The next topping for the dish meant for the longest wait.
    const Planned* toTop = nullptr;
    for (const Planned& p : plan.plates[l])
        if (p.target >= 0 && p.target != toppingsOf(p.plate->code, burger) && (!toTop || p.rank < toTop->rank))
            toTop = &p;
    const eng::Vec2* topping = nullptr;
    if (toTop) {
        const int has = toppingsOf(toTop->plate->code, burger);
        for (const Topping& t : kToppings)
            if ((static_cast<unsigned>(toTop->target) & ~static_cast<unsigned>(has)) & t.bit) {
                topping = view().topping(t.name);
                break;
            }
    }
    // Food on the pans and buns on the plates become plain dishes.
    int lineDemand = 0;
    for (int code : plan.left) lineDemand += toppingsOf(code, burger) >= 0;
    const int cooking = static_cast<int>(
        std::count_if(line.pans.begin(), line.pans.end(), [](const KitchenView::Pan& p) { return p.busy(); }));
    const eng::Vec2* food = view().supply(kind(burger ? Kind::Meat : Kind::Sausage));
    const eng::Vec2* bun = view().supply(kind(burger ? Kind::Bun1 : Kind::Bun2));

    if (lineDemand > cooking && food) {
        const bool freePan =
            std::any_of(line.pans.begin(), line.pans.end(), [](const KitchenView::Pan& p) { return p.entry == 0; });
        // Only as many as the plates can take.
        if (freePan && count(line, 0) + count(line, 1) > cooking) return tap(*food);
    }
    if (topping) return drag(*topping, toTop->plate->at);
    if (bun && count(line, 0) > 0 && count(line, 1) < lineDemand) return tap(*bun);
    // Burnt food goes to the bin, unless the level is lost by it.
    if (GoalType::rule(GameSetting::isFinish) != GoalType::Rule::NoBin)
        for (const KitchenView::Pan& pan : line.pans)
            if (pan.burnt) return tap(pan.at);
    return false;
}

bool Restaurant1Bot::fries(const std::vector<int>& demand) {
    if (std::find(demand.begin(), demand.end(), FoodCode::Fries) == demand.end()) return false;
    const eng::Vec2* potato = view().supply(kind(Kind::Potato));
    return potato && view().sideRoom && tap(*potato);
}

int Restaurant1Bot::junkPlate() {
    const std::vector<int> codes = wanted();
    for (int l = 0; l < 2; ++l) {
        const KitchenView::Line& line = view().lines[l];
        if (count(line, 0) > 0) continue;  // it blocks nothing yet
        for (const KitchenView::Plate& p : line.plates) {
            const int has = toppingsOf(p.code, l == 0);
            if (has < 0) continue;
            std::vector<int> all = codes;
            if (claim(all, has, l == 0) < 0) return p.id;
        }
    }
    return -1;
}

}  // namespace test
