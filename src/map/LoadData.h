// The world map's level-list component; it publishes the level queries, which outlive the map.
#pragma once

#include "core/LevelQueries.h"
#include "engine/Component.h"

class LoadData : public eng::Behaviour<LoadData> {
public:
    // Set when a map's level list first runs; it answers for the rest of the process.
    static inline LevelQueries* instance = nullptr;
    // Set by the upgrade scene so that the map reopens the level popup of the selected level.
    static inline bool fromUgrade = false;

    // The level queries this list reads through.
    LevelQueries& database() const { return LevelQueries::shared(); }

protected:
    void start() override { instance = &LevelQueries::shared(); }
};
