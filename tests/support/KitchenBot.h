// A headless player: it looks at what a player sees (the orders shown, the stations) and acts only through the
// pointer, one tap or drag at a time and at most one every 0.3 s of game time.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class GameManage;
class ServingHandler;

namespace test {

// The kitchen-independent player: pacing, gestures, the orders at the counter, serving, throwing away and coin
// piles. A kitchen's cooking is a subclass's `cook` (Restaurant1Bot for burgers and hot dogs); the kitchens of
// later restaurants add theirs.
class KitchenBot {
public:
    static constexpr float kGestureGap = 0.3f;  // game seconds between the starts of two gestures

    explicit KitchenBot(eng::Engine& engine);
    virtual ~KitchenBot() = default;
    KitchenBot(const KitchenBot&) = delete;
    KitchenBot& operator=(const KitchenBot&) = delete;

    // Call before every frame step: queues the next pointer event of the running gesture, or, once the gap has
    // passed, looks at the kitchen and starts the next gesture.
    void beforeFrame();
    int gestures() const { return gestures_; }

protected:
    eng::Engine& engine() { return engine_; }
    GameManage& level() { return level_; }
    const GameManage& level() const { return level_; }

    // The food codes that the customers at the counter show and still wait for, one per entry, as seen at the
    // start of this look; the most pressing customer's first.
    const std::vector<int>& wanted() const { return wanted_; }
    // Whether some shown order still wants the code.
    bool isWanted(int code) const;
    // The wanted codes less one for each item ready to serve: what the kitchen has still to make.
    std::vector<int> demand() const;
    // Whether the side machine of that upgrade level is idle and a press would start it.
    bool sideMachineHasRoom(int machineLevel) const;
    // The wanted codes less one for each glass and side output ready to serve: what the plates are for.
    std::vector<int> plateOrders() const;

    // A dish on a plate that can still become an order: its line (0 first main, 1 second), its toppings as bits
    // and the steps it needs before its toppings (a taco shell); a plan says which order it is meant for.
    struct Dish {
        ServingHandler* plate;
        int line;
        int toppings;
        int setup = 0;
        int target = -1;  // the toppings of the order it is meant for, -1 for none
        int rank = -1;    // that order's place in the orders
        bool done() const { return target == toppings && setup == 0; }
    };
    // Each order, the most pressing first, gets the dish that becomes it in the fewest steps. `toppingsOf(code,
    // line)` gives an order's toppings when it is a dish of the line, else -1; `canTop(dish, want)` whether the
    // kitchen can top the dish that far. The orders left without a dish, in their order.
    static std::vector<int> assign(const std::vector<int>& orders, std::vector<Dish>& dishes,
                                   const std::function<int(int code, int line)>& toppingsOf,
                                   const std::function<bool(const Dish&, int want)>& canTop);
    // The shown stations holding an item: plates, glasses and side outputs.
    std::vector<ServingHandler*> readyItems() const;
    static bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }

    // Gestures; false when the object is not shown (nothing is done).
    bool tap(const eng::GameObject* o);
    bool drag(const eng::GameObject* from, const eng::GameObject* to);

    // One look at the kitchen; true when a gesture was started. The base serves, throws away and collects.
    virtual bool decide();
    // The kitchen's cooking and assembly step; true when a gesture was started.
    virtual bool cook() = 0;
    // Whether a wanted item is served now; a kitchen may keep a dish back to top it for a longer wait.
    virtual bool mayServe(const ServingHandler& /*item*/) { return true; }
    // Whether a plate's dish may go to the bin in this level (goal type 12 loses on a plate discard).
    virtual bool mayDiscard() const;
    // A plate whose dish nobody at the counter can be served with and that its kitchen cannot finish into a wanted
    // dish; nullptr when there is none.
    virtual ServingHandler* junkPlate() = 0;

private:
    struct Event {
        enum Kind { Down, Move, Up } kind;
        eng::Vec2 at;
    };
    static eng::Vec2 centre(const eng::GameObject* o);
    bool serve();
    bool collectPile();

    void look();

    eng::Engine& engine_;
    GameManage& level_;
    std::vector<ServingHandler*> stations_;  // every serving handler of the kitchen, shown or not
    std::vector<int> wanted_;
    std::deque<Event> pending_;
    double nextLook_ = 0;
    int gestures_ = 0;
    const ServingHandler* arming_ = nullptr;  // a plate tapped once to throw it away
};

}  // namespace test
