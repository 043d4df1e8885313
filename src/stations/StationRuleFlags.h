// The two goal-rule flags every station controller class carries as its own statics.
#pragma once

template <class Station>
struct StationRuleFlags {
    // Food burnt on a pan in this level (the no-item-burn rule).
    static inline bool isBurnt = false;
    // Something went into the bin in this level (the no-bin rule).
    static inline bool ItemsRecycleBin = false;
};
