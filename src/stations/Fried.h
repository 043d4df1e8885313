// A side-portion output (fries or nachos): which entry of the level controller's List_Fried it is.
#pragma once

#include "engine/Component.h"

class Fried : public eng::Behaviour<Fried> {
public:
    // The output's number: its registry entry is "Fried" + index.
    int index = 0;
};
