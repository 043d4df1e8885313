// The goal popup of the level start: shown for 5 s (hidden at once while a first- or second-day tutorial is due).
#pragma once

#include "engine/Component.h"

class GoalPopup : public eng::Behaviour<GoalPopup> {
public:
    // The popup tilts, leaves the screen and hides; a waiting restaurant-1 tutorial then shows its step.
    void MovePopup();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

protected:
    void onEnable() override;
    void start() override;

private:
    bool hiddenAtStart_ = false;
};
