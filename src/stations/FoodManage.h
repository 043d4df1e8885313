// Restaurant 1's per-level food set-up: the stations the level's food tiers call for, and the kitchen tutorial.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class FoodManage : public eng::Behaviour<FoodManage> {
public:
    static inline eng::Ref<FoodManage> instance;

    eng::Ref<eng::GameObject> _hotdog1, hotdog2;  // the hot-dog line's supplies
    eng::Ref<eng::GameObject> Tomato, Tuongca, Lectuce, Chesse;
    eng::Ref<eng::GameObject> Potato, Machine;

    void remapRefs(eng::RefRemap& r) override;

protected:
    // Shows what the level needs; never hides anything.
    void onEnable() override;
    // Spawns the kitchen tutorial while its key is absent.
    void start() override;
};
