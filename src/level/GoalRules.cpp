// The per-restaurant table of the goal-rule flags.
#include "level/GoalRules.h"

#include <array>

#include "level/GoalRuleFlags.h"

namespace {

// Lets callers pick a restaurant at run time although its flags are statics of a template: each
// entry holds the addresses of one instantiation's two flags, and every public method goes through
// flagsFor for the lookup and its range check.
struct Flags {
    bool* burnt;
    bool* bin;
};

template <int Restaurant>
constexpr Flags flagsOf() {
    return {&GoalRuleFlags<Restaurant>::isBurnt, &GoalRuleFlags<Restaurant>::ItemsRecycleBin};
}

const Flags* flagsFor(int restaurant) {
    static const std::array<Flags, 7> table{flagsOf<1>(), flagsOf<2>(), flagsOf<3>(), flagsOf<4>(),
                                            flagsOf<5>(), flagsOf<6>(), flagsOf<7>()};
    if (restaurant < 1 || restaurant > 7) return nullptr;
    // Restaurant 1 sits at index 0, so restaurant 3 reads entry 2.
    return &table[static_cast<std::size_t>(restaurant - 1)];
}

}  // namespace

bool* GoalRules::burnFlag(int restaurant) {
    const Flags* f = flagsFor(restaurant);
    return f ? f->burnt : nullptr;
}

bool* GoalRules::binFlag(int restaurant) {
    const Flags* f = flagsFor(restaurant);
    return f ? f->bin : nullptr;
}

void GoalRules::clear(int restaurant) {
    if (const Flags* f = flagsFor(restaurant)) *f->burnt = *f->bin = false;
}
