// The main menu's component; here its loader of upgrade levels, pan and plate counts and cook times.
#pragma once

#include "engine/Component.h"

class SetData : public eng::Behaviour<SetData> {
public:
    // Loads upgrade levels, restaurant 1's pan and plate counts and the cook times from the settings store
    // into the run-time record; absent keys give their defaults and nothing is stored.
    void InitValue();
};
