// The badge of the never-burn boost.
#pragma once

#include "core/GameConstan.h"
#include "hud/BoostBadge.h"

class NotFireAnimation : public eng::Behaviour<NotFireAnimation, BoostBadge> {
protected:
    bool boostOn() const override { return GameConstan::notFire; }
};
