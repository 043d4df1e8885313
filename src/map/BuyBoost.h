// A boost slot's buy popup: 3 units for 5 gems while none is owned.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

class BuyBoost : public eng::Behaviour<BuyBoost> {
public:
    static constexpr int units = 3;

    // The slot it sells for: "NotFire", "DoubleCoin" or "FastCook".
    std::string kindBoost;

    void ClickBuyBoost();
    void ClosedPopup();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

protected:
    void onEnable() override;
};
