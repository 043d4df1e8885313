// A side-portion output (fries or nachos): its number for serving and the portion picture of its upgrade level.
#pragma once

#include "engine/Component.h"

class Fried : public eng::Behaviour<Fried> {
public:
    // The output's number: its registry entry is "Fried" + index.
    int index = 0;

protected:
    void start() override;
};
