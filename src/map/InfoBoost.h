// The boost shop's description popup, which tweens on game time.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class InfoBoost : public eng::Behaviour<InfoBoost> {
public:
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> textContent;
    eng::Ref<eng::Image> icon;

    void ClosedInfo();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
};
