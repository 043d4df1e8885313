// Gives a restaurant's station controller class its restaurant, its own goal-rule flags and its own tutorial.
#pragma once

#include "engine/Behaviour.h"
#include "level/GoalRuleFlags.h"
#include "stations/BurritoStation.h"

template <class Self, class Tutorial, int Restaurant>
class BurritoStationOf : public eng::Behaviour<Self, BurritoStation>, public GoalRuleFlags<Restaurant> {
public:
    BurritoStationOf() : eng::Behaviour<Self, BurritoStation>(Restaurant) {}

    bool& burntFlag() override { return GoalRuleFlags<Restaurant>::isBurnt; }
    bool& binFlag() override { return GoalRuleFlags<Restaurant>::ItemsRecycleBin; }
    StationTutorial tutorial() const override { return StationTutorial::of<Tutorial>(); }
};
