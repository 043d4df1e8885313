// The two goal-rule flags of one restaurant's station controller class, kept where the level's goal check reads them.
#pragma once

// The station controller class of each restaurant derives from its restaurant's flags and names them as its own
// (`DragButton3::isBurnt` is restaurant 3's, not `DragButton4::isBurnt`).
template <int Restaurant>
struct GoalRuleFlags {
    // Food burnt on a pan in this level (the no-item-burn rule).
    static inline bool isBurnt = false;
    // Something went into the bin in this level (the no-bin rule).
    static inline bool ItemsRecycleBin = false;
};
