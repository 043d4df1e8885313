// The map's scroll view: dragging anywhere on the map moves its content sideways, within its ends.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PointerEvents.h"
#include "engine/RefRemap.h"
#include "engine/Ref.h"

class MapDrag : public eng::Behaviour<MapDrag>, public eng::DragHandler {
public:
    // The content that moves, and the range of its local x.
    eng::Ref<eng::GameObject> content;
    float minX = 0, maxX = 0;

    void onDrag(const eng::PointerEvent& e) override;
    void remapRefs(eng::RefRemap& r) override { r(content); }
};
