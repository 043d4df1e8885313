// The burrito and taco kitchens as a player works them: food done on a pan first (its next stage, or onto a
// plate before it burns), then toppings toward an order, new food for the orders not yet covered, plates laid
// and readied, nachos, and the bin for burnt food.
#include "support/BurritoBot.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "dishes/ServingHandler.h"
#include "dishes/ToppingDropTarget.h"
#include "dishes/ToppingSet.h"
#include "level/GameManage.h"
#include "level/GoalType.h"
#include "stations/BurritoStation.h"
#include "stations/StationFunction.h"
#include "support/ObjectSight.h"

namespace test {

namespace {

using Kind = StationFunction;

// The topping buttons in the order the bot adds them: yogurt last, so that no taco passes through salad and
// chilli on its way (in restaurants 3 to 7 that taco has the drink's code) and none ends with salad and yogurt
// unless ordered (the nachos' code).
struct Topping {
    unsigned bit;
    std::string_view name;
};
constexpr std::array<Topping, 4> kToppings{{{ToppingSet::Salad, ToppingDropTarget::Salad},
                                            {ToppingSet::Guacamole, ToppingDropTarget::Guacamole},
                                            {ToppingSet::Chilli, ToppingDropTarget::Chilli},
                                            {ToppingSet::Yogurt, ToppingDropTarget::Yogurt}}};

// Plate states before a dish is on it.
constexpr int kEmpty = 0, kBare = 1;

using Pan = KitchenView::Pan;
int kind(Kind k) { return static_cast<int>(k); }

}  // namespace

struct BurritoBot::Plate {
    int id;
    eng::Vec2 at;
    int state;
    int toppings;     // the dish's toppings, -1 when no dish is on the plate yet
    bool needsShell;  // restaurant 2's taco meat, which the shell makes a taco
    int target = -1;  // the toppings of the order the dish is meant for, -1 for none
    int rank = -1;    // that order's place by wait
    bool done() const { return target == toppings && !needsShell; }
};

struct BurritoBot::Line {
    bool burritos = true;
    std::vector<Plate> plates;
    std::vector<Pan> pans;
    int takesFood = kBare;  // the plate state that the pan's food goes onto
    const eng::Vec2* food = nullptr;      // burrito or taco meat supply
    const eng::Vec2* plate = nullptr;     // plate supply
    const eng::Vec2* readying = nullptr;  // cheese (restaurants 3 and 4) or shell press (3 to 7) for a bare plate

    int count(int state) const {
        return static_cast<int>(std::count_if(plates.begin(), plates.end(), [state](const Plate& p) { return p.state == state; }));
    }
    // Plates that a pan's food can still go onto, now or once laid and readied.
    int open() const { return count(kEmpty) + count(kBare) + (takesFood != kBare ? count(takesFood) : 0); }
    int cooking() const {
        return static_cast<int>(std::count_if(pans.begin(), pans.end(), [](const Pan& p) { return p.busy(); }));
    }
};

struct BurritoBot::Plan {
    Line burritos, tacos;
    std::vector<int> left;  // orders no plate holds a dish for, by wait
};

BurritoBot::BurritoBot(eng::Engine& engine) : BurritoBot(engine, std::make_unique<ObjectSight>()) {}

BurritoBot::BurritoBot(eng::Engine& engine, std::unique_ptr<KitchenSight> sight)
    : KitchenBot(engine, std::move(sight)), profile_(*RestaurantProfile::of(GameManage::current()->Restaurant_NR)) {}

int BurritoBot::toppingsOf(int code, bool burritos) const {
    const int r = profile_.number;
    // Codes that are also the drink's or the side's belong to those.
    if (code == profile_.drinkCode || code == profile_.sideCode) return -1;
    for (const ToppingSet& s : ToppingSet::all())
        if ((burritos ? s.burritoCode(r) : s.tacoCode(r)) == code) return static_cast<int>(s.toppings);
    return -1;
}

BurritoBot::Line BurritoBot::line(bool burritos) const {
    const bool restaurant2 = profile_.flow == KitchenFlow::ThreeStageBurrito;
    Line line;
    line.burritos = burritos;
    if (burritos && profile_.flow == KitchenFlow::CheeseOnPlate) line.takesFood = BurritoStation::kCheeseOnPlate;
    if (!burritos && !restaurant2) line.takesFood = 2;  // the shell laid on the plate

    const KitchenView::Line& seen = view().lines[burritos ? 0 : 1];
    for (const KitchenView::Plate& s : seen.plates) {
        Plate p{s.id, s.at, s.state, -1, false};
        if (!burritos && restaurant2 && p.state == 2) {
            p.toppings = 0, p.needsShell = true;
        } else if (p.state != kEmpty && p.state != kBare && p.state != line.takesFood) {
            const ToppingSet* set = burritos ? ToppingSet::ofBurritoState(p.state) : ToppingSet::ofTacoState(p.state);
            if (set) p.toppings = static_cast<int>(set->toppings);
        }
        line.plates.push_back(p);
    }
    line.pans = seen.pans;
    line.food = view().supply(kind(burritos ? Kind::Burrito : Kind::Meat));
    line.plate = view().supply(kind(burritos ? Kind::Dish2 : Kind::Dish));
    if (line.takesFood != kBare) line.readying = view().supply(kind(burritos ? Kind::Cheese : Kind::Taco));
    return line;
}

bool BurritoBot::canTop(int has, int want) const {
    for (const Topping& t : kToppings)
        if ((want & ~has) & t.bit && !view().topping(t.name)) return false;
    return true;
}

BurritoBot::Plan BurritoBot::plan() const {
    Plan plan{line(true), line(false), {}};
    std::vector<Dish> dishes;
    for (const Line* l : {&plan.burritos, &plan.tacos})
        for (const Plate& p : l->plates)
            if (p.toppings >= 0) dishes.push_back({p.id, l->burritos ? 0 : 1, p.toppings, p.needsShell ? 1 : 0});
    plan.left = assign(
        plateOrders(), dishes, [this](int code, int line) { return toppingsOf(code, line == 0); },
        [this](const Dish& d, int want) { return canTop(d.toppings, want); });
    for (Line* l : {&plan.burritos, &plan.tacos})
        for (Plate& p : l->plates)
            for (const Dish& d : dishes)
                if (d.plate == p.id) p.target = d.target, p.rank = d.rank;
    return plan;
}

bool BurritoBot::mayServe(const KitchenView::Item& item) {
    const Plan p = plan();
    for (const Line* line : {&p.burritos, &p.tacos})
        for (const Plate& plate : line->plates)
            if (plate.id == item.id) return plate.done();
    return true;
}

bool BurritoBot::cook() {
    const Plan p = plan();
    return rescue(p.burritos) || rescue(p.tacos) || work(p.burritos, p.left) || work(p.tacos, p.left) ||
           nachos(p.left) || binBurnt(p.burritos) || binBurnt(p.tacos);
}

bool BurritoBot::rescue(const Line& line) {
    for (const Pan& pan : line.pans) {
        if (pan.staged) {
            // Restaurant 2's chilli follows its cheese; elsewhere the cheese is the only later stage.
            if (const eng::Vec2* next = view().supply(kind(pan.entry == 2 ? Kind::Chilli : Kind::Cheese)))
                return tap(*next);
        }
        if (pan.ready) {
            if (line.count(line.takesFood) > 0) return tap(pan.at);
            if (preparePlate(line)) return true;
        }
    }
    return false;
}

bool BurritoBot::preparePlate(const Line& line) {
    if (line.readying && line.count(kBare) > 0) return tap(*line.readying);
    if (line.plate && line.count(kEmpty) > 0) return tap(*line.plate);
    return false;
}

bool BurritoBot::work(const Line& line, const std::vector<int>& left) {
    // The next topping for the dish meant for the longest wait.
    const Plate* toTop = nullptr;
    for (const Plate& p : line.plates)
        if (p.target >= 0 && !p.done() && (!toTop || p.rank < toTop->rank)) toTop = &p;
    const eng::Vec2* button = nullptr;
    if (toTop && toTop->needsShell) {
        button = view().topping(ToppingDropTarget::TacoShell);
    } else if (toTop) {
        for (const Topping& t : kToppings)
            if ((toTop->target & ~toTop->toppings) & t.bit) {
                button = view().topping(t.name);
                break;
            }
    }
    // New food on the pans for the orders no dish covers, as many as the plates can take; a plate whose dish
    // is being topped for an order is free again long before food cooks, unless a burn would lose the level.
    // With nothing to do, one plain dish is made ahead: every order of the line is topped from it.
    const int lineDemand = static_cast<int>(
        std::count_if(left.begin(), left.end(), [&](int code) { return toppingsOf(code, line.burritos) >= 0; }));
    const int cooking = line.cooking();
    const bool mayBurn = GoalType::rule(GameSetting::isFinish) == GoalType::Rule::None ||
                         GoalType::rule(GameSetting::isFinish) == GoalType::Rule::NoCustomerLeft;
    const int soonFree = mayBurn ? static_cast<int>(std::count_if(line.plates.begin(), line.plates.end(),
                                                                  [](const Plate& p) { return p.target >= 0; }))
                                 : 0;
    const bool ahead = cooking == 0 && line.open() == static_cast<int>(line.plates.size());
    if ((lineDemand > cooking || ahead) && line.food && line.open() + soonFree > cooking &&
        std::any_of(line.pans.begin(), line.pans.end(), [](const Pan& p) { return p.entry == 0 && !p.burnt; }))
        return tap(*line.food);
    if (button) return drag(*button, toTop->at);
    // Plates laid and readied ahead of the food.
    return line.count(line.takesFood) < std::min(lineDemand, cooking + 1) && preparePlate(line);
}

bool BurritoBot::nachos(const std::vector<int>& demand) {
    if (std::find(demand.begin(), demand.end(), profile_.sideCode) == demand.end()) return false;
    const eng::Vec2* machine = view().supply(kind(Kind::MachineNacho));
    return machine && view().sideRoom && tap(*machine);
}

bool BurritoBot::binBurnt(const Line& line) {
    // Burnt food goes to the bin, unless the level is lost by it.
    if (GoalType::rule(GameSetting::isFinish) == GoalType::Rule::NoBin) return false;
    for (const Pan& pan : line.pans)
        if (pan.burnt) return tap(pan.at);
    return false;
}

int BurritoBot::junkPlate() {
    // A dish meant for nobody, on a line that needs its plate for an order.
    const Plan p = plan();
    for (const Line* line : {&p.burritos, &p.tacos}) {
        if (line->open() > 0) continue;
        const bool needed = std::any_of(p.left.begin(), p.left.end(),
                                        [&](int code) { return toppingsOf(code, line->burritos) >= 0; });
        for (const Plate& plate : line->plates)
            if (needed && plate.toppings >= 0 && plate.target < 0) return plate.id;
    }
    return -1;
}

}  // namespace test
