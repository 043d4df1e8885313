// Gives a restaurant's station controller class its restaurant, its own goal-rule flags and its own tutorial.
#pragma once

#include "engine/Behaviour.h"
#include "stations/BurritoStation.h"
#include "stations/StationRuleFlags.h"

template <class Self, class Tutorial, int Restaurant>
class BurritoStationOf : public eng::Behaviour<Self, BurritoStation>, public StationRuleFlags<Self> {
public:
    BurritoStationOf() : eng::Behaviour<Self, BurritoStation>(Restaurant) {}

    bool& burntFlag() override { return StationRuleFlags<Self>::isBurnt; }
    bool& binFlag() override { return StationRuleFlags<Self>::ItemsRecycleBin; }
    StationTutorial tutorial() const override { return StationTutorial::of<Tutorial>(); }
};
