// The level popup's double-profit boost slot.
#pragma once

#include "map/BoostSlot.h"

// Ties the shared slot behaviour to the DoubleCoin row of keys and records itself as the instance
// that BoostSlot::published() returns.
class BoostDoubleCoin : public eng::Behaviour<BoostDoubleCoin, BoostSlot> {
public:
    static inline eng::Ref<BoostDoubleCoin> instance;

    BoostDoubleCoin() : Behaviour(Boost::DoubleCoin) {}

protected:
    void publish() override { instance = this; }
};
