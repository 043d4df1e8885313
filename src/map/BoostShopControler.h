// The world map's boost shop panel: opens and closes with the popup tweens and shows the life row's count.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class BoostShopControler : public eng::Behaviour<BoostShopControler> {
public:
    eng::Ref<eng::Text> numberHeart;

    void closeBoostShop();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
};
