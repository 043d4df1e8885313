// The boost shop's confirmation popup: 3 units of one boost for a gem cost set in scene data.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "map/KindBoost.h"

class ItemBoostShop;

class BuyBoostShop : public eng::Behaviour<BuyBoostShop> {
public:
    KindBoost kindBoost = KindBoost::Boost1;
    int cost = 0;
    eng::Ref<eng::GameObject> bgBlack;
    // The shop rows by kind value; 2 to 4 are the rows of the three level boosts.
    std::vector<eng::Ref<ItemBoostShop>> itemBoost;
    eng::Ref<eng::Text> title, textContent;

    void ButtonOk();
    void Closed();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;

private:
    void close();
};
