// What a player sees of a kitchen at one look: the orders, what every station holds, where to touch it. The
// players' decision rules read only this; a sight fills it, from the objects or from the screen's pixels.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace test {

struct KitchenView {
    // Stations are told apart across looks by a slot id: plates line * 8 + slot, glasses 16 + k, side outputs
    // 24 + k.
    static constexpr int plateId(int line, int slot) { return line * 8 + slot; }
    static constexpr int glassId(int k) { return 16 + k; }
    static constexpr int outputId(int k) { return 24 + k; }

    // A station holding something a customer can be served with.
    struct Item {
        int id;
        eng::Vec2 at;  // screen position to tap
        int code;      // its food code
        bool plate;    // a plate's dish (else a glass or a side portion)
    };
    // A shown plate: its state as the kitchen numbers it (0 empty, then laid, readied, dish) and the food code of
    // the dish on it, 0 before there is one.
    struct Plate {
        int id;
        eng::Vec2 at;
        int state = 0;
        int code = 0;
    };
    // A shown pan: the stage cooking or done (0 free), burnt, every stage done (the food waits for its plate),
    // or a stage short of the last done (it waits for the next press).
    struct Pan {
        eng::Vec2 at;
        int entry = 0;
        bool burnt = false, ready = false, staged = false;
        bool busy() const { return entry != 0 && !burnt; }
    };
    struct Line {
        std::vector<Plate> plates;
        std::vector<Pan> pans;
    };

    std::vector<int> wanted;       // the codes the shown orders still want, the most pressing customer's first
    std::vector<Item> items;       // stations holding an item, in the kitchen's order
    std::vector<eng::Vec2> coins;  // coin piles to collect
    Line lines[2];                 // burger or burrito line, hot dog or taco line
    std::map<int, eng::Vec2> supplies;                  // shown supplies by their kind's number
    std::map<std::string, eng::Vec2, std::less<>> toppings;  // shown toppings by their button's name
    bool sideRoom = false;  // the side machine is idle and a press would start it

    const eng::Vec2* supply(int kind) const {
        auto it = supplies.find(kind);
        return it == supplies.end() ? nullptr : &it->second;
    }
    const eng::Vec2* topping(std::string_view name) const {
        auto it = toppings.find(name);
        return it == toppings.end() ? nullptr : &it->second;
    }
};

// Fills a view at each look.
class KitchenSight {
public:
    virtual ~KitchenSight() = default;
    virtual void see(KitchenView& view) = 0;
};

}  // namespace test
