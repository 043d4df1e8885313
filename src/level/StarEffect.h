// The flying star of a collected coin pile: carries its flight to the top bar and pops the target on arrival.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class StarEffect : public eng::Behaviour<StarEffect> {
public:
    eng::Ref<eng::GameObject> _target;  // where the star flies
    float time = 1;                     // flight time in seconds

    // The target grows to 1.5 and back, as the star lands.
    void scaleTopbar();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override { r(_target); }

protected:
    // Sets off on its first frame, once the code that made it has aimed it.
    void start() override;
};
