// The level popup's never-burn boost slot.
#pragma once

#include "map/BoostSlot.h"

class NotFireBoost : public eng::Behaviour<NotFireBoost, BoostSlot> {
public:
    static inline eng::Ref<NotFireBoost> instance;

    NotFireBoost() : Behaviour(Boost::NotFire) {}

protected:
    void publish() override { instance = this; }
};
