// The missions button of the world map: opens the missions popup, and its close button closes it.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class missionBtnController : public eng::Behaviour<missionBtnController> {
public:
    // The missions popup.
    eng::Ref<eng::GameObject> misson;

    void missonClick();
    void ClosePopup();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;
};
