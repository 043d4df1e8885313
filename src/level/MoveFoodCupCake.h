// The cupcake flying from its button to the customer who gets it.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class MoveFoodCupCake : public eng::Behaviour<MoveFoodCupCake> {
public:
    eng::Ref<eng::GameObject> _target;

    void onComplete();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override { r(_target); }

protected:
    void start() override;
};
