// The rating popup after a won level: its text and reward from the configuration, rate or close, then go on.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Text.h"

class RatingManager : public eng::Behaviour<RatingManager> {
public:
    // The plain variant, without reward; set by the level controller's rating cadence.
    static inline bool showRateStand = false;

    eng::Ref<eng::Text> TextRate;
    int NumberAddGem = 0;
    int numberAddCoin = 0;

    // The close button: shrinks the popup away and lets the won flow go on.
    void closeRate();
    // The rate button: pays the reward, opens the store page, never prompts again, then as closeRate.
    void SendRate();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override { r(TextRate); }

protected:
    void onEnable() override;

private:
    void close();
};
