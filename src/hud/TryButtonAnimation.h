// The wobble of a button: every 3 s its background dips, shrinks, tilts and springs back.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class TryButtonAnimation : public eng::Behaviour<TryButtonAnimation> {
public:
    eng::Ref<eng::GameObject> Background;  // the part of the button that moves
    eng::Ref<eng::GameObject> Content;     // not driven
    float time = 1;                        // seconds of one wobble step

    void wobble();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override {
        r(Background);
        r(Content);
    }

protected:
    void start() override;
};
