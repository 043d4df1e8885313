// The level popup's half-cooking-time boost slot.
#pragma once

#include "map/BoostSlot.h"

// Ties the shared slot behaviour to the FastCook keys; each activation makes this object the
// published instance.
class BoostFastCook : public eng::Behaviour<BoostFastCook, BoostSlot> {
public:
    static inline eng::Ref<BoostFastCook> instance;

    BoostFastCook() : Behaviour(Boost::FastCook) {}

protected:
    void publish() override { instance = this; }
};
