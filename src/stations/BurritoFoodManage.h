// What the per-level food set-up of restaurants 2 to 7 does: the stations of the level's food tiers and the
// kitchen tutorial.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

// Each restaurant's class (FoodManage1, FoodManage3 to FoodManage7) derives from it through BurritoFoodManageOf.
class BurritoFoodManage : public eng::Component {
public:
    eng::Ref<eng::GameObject> taco, meat;                 // the taco line's supplies
    eng::Ref<eng::GameObject> guacaole, chilli, yorgurt;  // topping buttons
    eng::Ref<eng::GameObject> MachineNacho, NachoTable;

    int restaurant() const { return restaurant_; }
    void remapRefs(eng::RefRemap& r) override;

protected:
    explicit BurritoFoodManage(int restaurant) : restaurant_(restaurant) {}
    BurritoFoodManage(const BurritoFoodManage&) = default;

    // Shows what the level needs; never hides anything.
    void onEnable() override;
    // Spawns the restaurant's kitchen tutorial under this object while its second-day key is absent.
    void start() override;
    virtual void publish() = 0;

private:
    int restaurant_;
};
