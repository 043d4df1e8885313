// The highlight ring of a tutorial panel: it fills round in half a second each time its panel shows.
#pragma once

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"

class CircleTutorial : public eng::Behaviour<CircleTutorial> {
public:
    static constexpr float kFillSeconds = 0.5f;

    float countTime = 0;  // seconds since the ring was shown
    eng::Ref<eng::Image> ImageCircle;

protected:
    void onEnable() override;
    void update() override;
};
