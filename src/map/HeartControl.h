// The heart that flies off the map's life icons when the map opens after a level was lost or left.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Sequence.h"

class HeartControl : public eng::Behaviour<HeartControl> {
public:
    // A life was just lost: the next map plays the heart once.
    static inline bool isHeartAnimation = false;

    // The flying heart.
    eng::Ref<eng::GameObject> heartAnimation;

    void remapRefs(eng::RefRemap& r) override { r(heartAnimation); }

protected:
    void start() override;

private:
    eng::Sequence fly();
    // The map tutorial's lost-life step, once this visit's tutorial exists (the map makes it on its first frame).
    eng::Sequence showLostLifeStep();
};
