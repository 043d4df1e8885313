// The food code on a plate or glass that a station fills; the serving handler on it derives from it.
#pragma once

#include "engine/Component.h"

class ServingCode : public eng::Component {
public:
    int idFood = 0;  // food code of the item on the station; 0 = nothing to serve
};
