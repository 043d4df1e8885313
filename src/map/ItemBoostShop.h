// A row of the boost shop: the owned count, the lock until the boost is unlocked, the buy button and the info.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "map/KindBoost.h"

class ItemBoostShop : public eng::Behaviour<ItemBoostShop> {
public:
    static constexpr int units = 3;

    KindBoost kind_Boost = KindBoost::Boost1;
    eng::Ref<eng::Text> numberCurrent;
    eng::Ref<eng::GameObject> buttonBuy;  // with a button and an image
    eng::Ref<eng::GameObject> iConLock;
    eng::Ref<eng::GameObject> infoBoost;  // carries an InfoBoost
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> title;

    // The info text of each kind.
    static std::string_view infoText(KindBoost kind);
    // Adds 3 units of a level boost for `cost` gems and refreshes its level popup slot; false for another kind.
    static bool buyUnits(KindBoost kind, int cost);

    void updateState();
    void ShowInfo();
    void ShowPopUpBuy();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override { updateState(); }
};
