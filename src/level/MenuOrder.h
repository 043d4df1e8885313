// An order template object in a customer's bubble: one picture per order slot, ticked off when served.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"


class MenuOrder : public eng::Behaviour<MenuOrder> {
public:
    std::vector<eng::Ref<eng::Image>> listFood;  // index i stands for slot i of the order

    // Shows the tick on slot `id`, pops it and shrinks it away.
    void SetDone(int id);

    void remapRefs(eng::RefRemap& r) override { r(listFood); }
};
