// The badge of the double-profit boost.
#pragma once

#include "core/GameConstan.h"
#include "hud/BoostBadge.h"

class DoubleCoinAnimation : public eng::Behaviour<DoubleCoinAnimation, BoostBadge> {
protected:
    bool boostOn() const override { return GameConstan::doubleCoin; }
};
