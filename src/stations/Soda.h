// The drink machine's picture by the restaurant's drink upgrade level.
#pragma once

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class Soda : public eng::Behaviour<Soda> {
public:
    eng::Ref<eng::Image> imageSoda;  // the machine's own image, taken at every activation

    void remapRefs(eng::RefRemap& r) override { r(imageSoda); }

protected:
    void onEnable() override;
};
