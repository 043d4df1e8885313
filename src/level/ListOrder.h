// A counter slot: whether a customer holds it, and the coin pile a served customer leaves there.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RefRemap.h"

class ListOrder : public eng::Behaviour<ListOrder> {
public:
    bool checkCus = false;
    eng::Ref<eng::GameObject> Coins;

    void remapRefs(eng::RefRemap& r) override { r(Coins); }

protected:
    void onEnable() override { checkCus = false; }
};
