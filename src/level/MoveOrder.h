// A served item's picture flying from the touch to the customer, with a hop, then gone.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class MoveOrder : public eng::Behaviour<MoveOrder> {
public:
    eng::Ref<eng::GameObject> _target;  // the customer, written by serving right after creating the flight
    int idFood = 0;                     // the item's full food code, a template value

    // The picture of a food code at the level being played; empty keeps the template's picture.
    static std::string pictureFor(int code, int level);
    void onComplete();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override { r(_target); }

protected:
    void onEnable() override;
    void start() override;
};
