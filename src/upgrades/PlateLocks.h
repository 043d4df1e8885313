// The lock icons over the plate slots of a restaurant-2-to-7 kitchen: those over owned plates go on its first
// frame. The six restaurant classes are this one behaviour.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class PlateLocks : public eng::Component {
public:
    // Lock icons in plate order: the burrito ones over plates 2 and 3, the taco ones over plates 1 to 3.
    std::vector<eng::Ref<eng::GameObject>> itemLockBurrito;
    std::vector<eng::Ref<eng::GameObject>> itemLockTaco;

    void remapRefs(eng::RefRemap& r) override;

protected:
    void start() override;
};
