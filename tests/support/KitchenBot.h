// A headless player: it looks at what a player sees (the orders shown, the stations) and acts only through the
// pointer, one tap or drag at a time and at most one every 0.3 s of game time.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "support/KitchenView.h"

namespace test {

// The kitchen-independent player: pacing, gestures, the orders at the counter, serving, throwing away and coin
// piles, decided on what its sight shows (KitchenView). A kitchen's cooking is a subclass's `cook`
// (Restaurant1Bot for burgers and hot dogs, BurritoBot for the later restaurants).
class KitchenBot {
public:
    static constexpr float kGestureGap = 0.3f;  // game seconds between the starts of two gestures

    KitchenBot(eng::Engine& engine, std::unique_ptr<KitchenSight> sight);
    virtual ~KitchenBot() = default;
    KitchenBot(const KitchenBot&) = delete;
    KitchenBot& operator=(const KitchenBot&) = delete;

    // Call before every frame step: queues the next pointer event of the running gesture, or, once the gap has
    // passed, looks at the kitchen and starts the next gesture.
    void beforeFrame();
    int gestures() const { return gestures_; }
    // Game seconds between two looks while there is nothing to do (0: every frame).
    void setIdleLookGap(double seconds) { idleGap_ = seconds; }

protected:
    eng::Engine& engine() { return engine_; }
    const KitchenView& view() const { return view_; }

    // The food codes that the customers at the counter show and still wait for, one per entry, as seen at the
    // start of this look; the most pressing customer's first.
    const std::vector<int>& wanted() const { return view_.wanted; }
    // Whether some shown order still wants the code.
    bool isWanted(int code) const;
    // The wanted codes less one for each item ready to serve: what the kitchen has still to make.
    std::vector<int> demand() const;
    // The wanted codes less one for each glass and side output ready to serve: what the plates are for.
    std::vector<int> plateOrders() const;

    // A dish on a plate that can still become an order: its plate's id, its line (0 first main, 1 second), its
    // toppings as bits and the steps it needs before its toppings (a taco shell); a plan says which order it is
    // meant for.
    struct Dish {
        int plate;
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
    static bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }

    // Gestures at screen positions; always started.
    bool tap(eng::Vec2 at);
    bool drag(eng::Vec2 from, eng::Vec2 to);
    // Gestures on objects; false when the object is not shown (nothing is done).
    bool tap(const eng::GameObject* o);
    bool drag(const eng::GameObject* from, const eng::GameObject* to);

    // One look at the kitchen; true when a gesture was started. The base serves, throws away and collects.
    virtual bool decide();
    // The kitchen's cooking and assembly step; true when a gesture was started.
    virtual bool cook() = 0;
    // Whether a wanted item is served now; a kitchen may keep a dish back to top it for a longer wait.
    virtual bool mayServe(const KitchenView::Item& /*item*/) { return true; }
    // Whether a plate's dish may go to the bin in this level (goal type 12 loses on a plate discard).
    virtual bool mayDiscard() const;
    // The id of a plate whose dish nobody at the counter can be served with and that its kitchen cannot finish
    // into a wanted dish; -1 when there is none.
    virtual int junkPlate() = 0;

private:
    struct Event {
        enum Kind { Down, Move, Up } kind;
        eng::Vec2 at;
    };
    const KitchenView::Item* item(int id) const;
    bool serve();
    bool collectPile();

    eng::Engine& engine_;
    std::unique_ptr<KitchenSight> sight_;
    KitchenView view_;
    std::deque<Event> pending_;
    double nextLook_ = 0;
    double idleGap_ = 0;
    int gestures_ = 0;
    int arming_ = -1;     // a plate tapped once to throw it away
    int armedCode_ = 0;   // the dish it held then
    double armedAt_ = 0;  // and when
};

}  // namespace test
