// One row of the missions popup: title, text, rewards, and the claim that pays them once.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class MissionInfo : public eng::Behaviour<MissionInfo> {
public:
    eng::Ref<eng::Text> txtMissionName;
    eng::Ref<eng::Text> txtMissionContent;
    // The coin and gem rewards as decimal text.
    eng::Ref<eng::Text> txtCoins;
    eng::Ref<eng::Text> txtXP;
    // The claimed mark, the claim button and the inactive claim button.
    eng::Ref<eng::GameObject> imgComplete;
    eng::Ref<eng::GameObject> btnClaim_On;
    eng::Ref<eng::GameObject> btnClaim_Off;

    // Set by the listing: the mission reached its target and was not claimed (in the database or by its marker
    // key); and its title keeps a marker, so that the row raised the claimable count.
    bool claimable = false;
    bool counted = false;

    // The claim button: pays the rewards, marks the mission claimed in the database and lowers the count, once;
    // it hides the claim button and shows the claimed mark. A row that is not claimable pays nothing.
    void OnClick();
    // Bound where the scene uses it; does nothing.
    void ClaimMission() {}

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;
};
