// A UI canvas: the root of a UI tree (a screen canvas) or a nested canvas that can sort on its own.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

// A canvas with no canvas above it is a screen canvas: when it wakes it takes the screen's size in canvas units
// and a world scale of 1/100, so 100 canvas units are one world unit and, with the default camera, one canvas
// unit is one screen unit. Its position is left as it is (the origin shows at the screen's centre).
// Graphics draw and take hits only under a canvas; higher sorting orders are on top, then later in the hierarchy.
class Canvas : public Behaviour<Canvas> {
public:
    static constexpr float kWorldScale = 0.01f;

    int sortingOrder = 0;
    // A nested canvas sorts by its own order only with this set; otherwise it takes its parent canvas's.
    bool overrideSorting = false;

    bool isRootCanvas() const;

protected:
    void awake() override;
};

}  // namespace eng
