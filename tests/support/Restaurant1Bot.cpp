// The burger and hot dog kitchen as a player works it: cooked food onto buns first, then new food on the
// pans for the orders not yet covered, toppings toward an order, fries, buns, and the bin for burnt food.
#include "support/Restaurant1Bot.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/GameSetting.h"
#include "dishes/FoodCode.h"
#include "dishes/ServingHandler.h"
#include "level/GameManage.h"
#include "level/GoalType.h"
#include "stations/DragButton.h"

namespace test {

namespace {

using Kind = DragButton::Function;

// A dish's toppings as bits, by food code; -1 for a code of no dish of the line.
constexpr unsigned T = 1, L = 2, C = 4, K = 8;
int toppingsOf(int code, bool burger) {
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

// The topping buttons, in the order the bot adds them (tomato first keeps a burger orderable).
struct Topping {
    unsigned bit;
    const char* name;
};
constexpr std::array<Topping, 4> kToppings{{{T, "btnTomato"}, {L, "btnLectuce"}, {C, "btnChesse"}, {K, "btnTuongca"}}};

struct Pan {
    DragButton* station;
    bool busy, cooked, burnt;
};

struct Plate {
    ServingHandler* handler;
    int state;
    int target = -1;  // the toppings of the order its dish is meant for, -1 for none
    int rank = -1;    // that order's place by wait
};

}  // namespace

struct Restaurant1Bot::Line {
    bool burger = true;
    std::vector<Plate> plates;  // shown plates
    std::vector<Pan> pans;      // shown pans
    DragButton* food = nullptr;  // patty or sausage supply
    DragButton* bun = nullptr;

    int count(int state) const {
        return static_cast<int>(std::count_if(plates.begin(), plates.end(), [state](const Plate& p) { return p.state == state; }));
    }
    int cooking() const {
        return static_cast<int>(std::count_if(pans.begin(), pans.end(), [](const Pan& p) { return p.busy && !p.burnt; }));
    }
};

struct Restaurant1Bot::Plan {
    Line burgers, hotdogs;
    std::vector<int> left;  // orders no plate holds a dish for, by wait
};

namespace {

// Removes one code of `demand` that a dish with `has` toppings can become (the fewest toppings to add); the
// target's toppings, or -1.
int claim(std::vector<int>& demand, int has, bool burger) {
    auto best = demand.end();
    int bestExtra = 99;
    for (auto it = demand.begin(); it != demand.end(); ++it) {
        const int want = toppingsOf(*it, burger);
        if (want < 0 || (want & has) != has) continue;
        const int extra = std::popcount(static_cast<unsigned>(want & ~has));
        if (extra < bestExtra) best = it, bestExtra = extra;
    }
    if (best == demand.end()) return -1;
    const int target = toppingsOf(*best, burger);
    demand.erase(best);
    return target;
}

}  // namespace

Restaurant1Bot::Restaurant1Bot(eng::Engine& engine)
    : KitchenBot(engine), stations_(level().gameObject()->getComponentsInChildren<DragButton>(true)) {}

DragButton* Restaurant1Bot::supply(int kind) const {
    for (DragButton* b : stations_)
        if (static_cast<int>(b->FoodID) == kind && shown(b->gameObject())) return b;
    return nullptr;
}

eng::GameObject* Restaurant1Bot::toppingButton(const char* name) const {
    for (DragButton* b : stations_)
        if (b->gameObject()->name() == name && shown(b->gameObject())) return b->gameObject();
    return nullptr;
}

Restaurant1Bot::Line Restaurant1Bot::line(bool burger) const {
    const GameManage& m = level();
    Line line;
    line.burger = burger;
    const auto& plates = burger ? m.ListDish_Bugger : m.ListDish_Hotdog;
    const StateRegistry& dishes = burger ? m.SetState_ListDish_Bugger : m.SetState_ListDish_Hotdog;
    for (std::size_t i = 0; i < plates.size(); ++i)
        if (shown(plates[i].get())) {
            const std::string key = (burger ? "Bugger" : "Hotdog") + std::to_string(i);
            line.plates.push_back({plates[i]->getComponent<ServingHandler>(), dishes.get(key).value_or(0)});
        }
    const auto& pans = burger ? m.Round_Pan : m.Square_Pan;
    const StateRegistry& panStates = burger ? m.SetState_Round_Pan : m.SetState_Square_Pan;
    for (std::size_t i = 0; i < pans.size(); ++i)
        if (shown(pans[i].get())) {
            auto* b = pans[i]->getComponent<DragButton>();
            const bool busy = panStates.is((burger ? "Meat" : "Sausage") + std::to_string(i), 1);
            line.pans.push_back({b, busy, burger ? b->MeatCompletel : b->SucsageComplete, b->burn});
        }
    line.food = supply(static_cast<int>(burger ? Kind::Meat : Kind::Sausage));
    line.bun = supply(static_cast<int>(burger ? Kind::Bun1 : Kind::Bun2));
    return line;
}

bool Restaurant1Bot::canTop(int has, int want) const {
    for (const Topping& t : kToppings)
        if ((static_cast<unsigned>(want) & ~static_cast<unsigned>(has) & t.bit) && !toppingButton(t.name)) return false;
    return true;
}

Restaurant1Bot::Plan Restaurant1Bot::plan() const {
    Plan plan{line(true), line(false), {}};
    std::vector<Dish> dishes;
    for (const Line* l : {&plan.burgers, &plan.hotdogs})
        for (const Plate& p : l->plates)
            if (const int has = toppingsOf(p.handler->idFood, l->burger); has >= 0)
                dishes.push_back({p.handler, l->burger ? 0 : 1, has});
    plan.left = assign(
        plateOrders(), dishes, [](int code, int line) { return toppingsOf(code, line == 0); },
        [this](const Dish& d, int want) { return canTop(d.toppings, want); });
    for (Line* l : {&plan.burgers, &plan.hotdogs})
        for (Plate& p : l->plates)
            for (const Dish& d : dishes)
                if (d.plate == p.handler) p.target = d.target, p.rank = d.rank;
    return plan;
}

bool Restaurant1Bot::mayServe(const ServingHandler& item) {
    const Plan p = plan();
    for (const Line* line : {&p.burgers, &p.hotdogs})
        for (const Plate& plate : line->plates)
            if (plate.handler == &item) return plate.target == toppingsOf(item.idFood, line->burger);
    return true;
}

bool Restaurant1Bot::cook() {
    const Plan p = plan();
    // Cooked food burns if it waits: onto a bun, or a bun for it.
    for (const Line* line : {&p.burgers, &p.hotdogs})
        for (const Pan& pan : line->pans)
            if (pan.cooked && !pan.burnt) {
                if (line->count(1) > 0) return tap(pan.station->gameObject());
                if (line->count(0) > 0 && line->bun) return tap(line->bun->gameObject());
            }
    return work(p.burgers, p.left) || work(p.hotdogs, p.left) || fries(p.left);
}

bool Restaurant1Bot::work(const Line& line, const std::vector<int>& left) {
    // The next topping for the dish meant for the longest wait.
    const Plate* toTop = nullptr;
    for (const Plate& p : line.plates)
        if (p.target >= 0 && p.target != toppingsOf(p.handler->idFood, line.burger) && (!toTop || p.rank < toTop->rank))
            toTop = &p;
    const eng::GameObject* topping = nullptr;
    if (toTop) {
        const int has = toppingsOf(toTop->handler->idFood, line.burger);
        for (const Topping& t : kToppings)
            if ((static_cast<unsigned>(toTop->target) & ~static_cast<unsigned>(has)) & t.bit) {
                topping = toppingButton(t.name);
                break;
            }
    }
    // Food on the pans and buns on the plates become plain dishes.
    int lineDemand = 0;
    for (int code : left) lineDemand += toppingsOf(code, line.burger) >= 0;
    const int cooking = line.cooking();

    if (lineDemand > cooking && line.food) {
        const bool freePan = std::any_of(line.pans.begin(), line.pans.end(), [](const Pan& p) { return !p.busy; });
        // Only as many as the plates can take.
        if (freePan && line.count(0) + line.count(1) > cooking) return tap(line.food->gameObject());
    }
    if (topping) return drag(topping, toTop->handler->gameObject());
    if (line.bun && line.count(0) > 0 && line.count(1) < lineDemand) return tap(line.bun->gameObject());
    // Burnt food goes to the bin, unless the level is lost by it.
    if (GoalType::rule(GameSetting::isFinish) != GoalType::Rule::NoBin)
        for (const Pan& pan : line.pans)
            if (pan.burnt) return tap(pan.station->gameObject());
    return false;
}

bool Restaurant1Bot::fries(const std::vector<int>& demand) {
    if (std::find(demand.begin(), demand.end(), FoodCode::Fries) == demand.end()) return false;
    DragButton* potato = supply(static_cast<int>(Kind::Potato));
    return potato && sideMachineHasRoom(GameSetting::MachineUp) && tap(potato->gameObject());
}

ServingHandler* Restaurant1Bot::junkPlate() {
    const std::vector<int> codes = wanted();
    for (const Line& line : {this->line(true), this->line(false)}) {
        if (line.count(0) > 0) continue;  // it blocks nothing yet
        for (const Plate& p : line.plates) {
            const int has = toppingsOf(p.handler->idFood, line.burger);
            if (has < 0) continue;
            std::vector<int> all = codes;
            if (claim(all, has, line.burger) < 0) return p.handler;
        }
    }
    return nullptr;
}

}  // namespace test
