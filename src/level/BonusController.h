// The "+N" label of a collected coin pile: rises and removes itself.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Text.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"


class BonusController : public eng::Behaviour<BonusController> {
public:
    eng::Ref<eng::Text> textCoin;

    void setText(std::string text);
    void remapRefs(eng::RefRemap& r) override { r(textCoin); }

protected:
    void onEnable() override;
};
