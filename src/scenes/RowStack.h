// Lays its shown children out from top to bottom, one row every `spacing` units, as scene data does for lists.
#pragma once

#include "engine/Component.h"

namespace scenes {

class RowStack : public eng::Behaviour<RowStack> {
public:
    // The local y of the first row's centre, and the distance between rows.
    float top = 0;
    float spacing = 80;

protected:
    void update() override;
};

}  // namespace scenes
