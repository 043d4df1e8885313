// The per-restaurant table of the station controllers' goal-rule flags.
#include "stations/StationRules.h"

#include <array>

#include "stations/DragButton.h"
#include "stations/DragButton1.h"
#include "stations/DragButton3.h"
#include "stations/DragButton4.h"
#include "stations/DragButton5.h"
#include "stations/DragButton6.h"
#include "stations/DragButton7.h"

namespace {

// These are addresses of the station class's own statics, not copies, so a change made through
// them is seen by the stations at once.
struct Flags {
    bool* burnt;
    bool* bin;
};

template <class Station>
constexpr Flags flagsOf() {
    // Any class listed in the table must offer both statics as bool.
    return {&Station::isBurnt, &Station::ItemsRecycleBin};
}

const Flags* flagsFor(int restaurant) {
    // The order is the restaurant number less one, and the class numbers do not follow it at the
    // start: restaurant 2 uses DragButton1, while restaurant 5, at index 4, uses DragButton5.
    static const std::array<Flags, 7> table{flagsOf<DragButton>(),  flagsOf<DragButton1>(), flagsOf<DragButton3>(),
                                            flagsOf<DragButton4>(), flagsOf<DragButton5>(), flagsOf<DragButton6>(),
                                            flagsOf<DragButton7>()};
    // This must come before the cast below, where restaurant 0 would turn into a huge index.
    if (restaurant < 1 || restaurant > 7) return nullptr;
    return &table[static_cast<std::size_t>(restaurant - 1)];
}

}  // namespace

bool* StationRules::burnFlag(int restaurant) {
    const Flags* f = flagsFor(restaurant);
    return f ? f->burnt : nullptr;
}

bool* StationRules::binFlag(int restaurant) {
    const Flags* f = flagsFor(restaurant);
    return f ? f->bin : nullptr;
}

void StationRules::clear(int restaurant) {
    if (const Flags* f = flagsFor(restaurant)) *f->burnt = *f->bin = false;
}
