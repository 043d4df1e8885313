// One pulse of its object each time it is shown: up to 1.05 and back.
#pragma once

#include "engine/Component.h"

class ZoomImage : public eng::Behaviour<ZoomImage> {
protected:
    void onEnable() override;
};
