// What the glass skins share: the glass image they set to the empty glass each time they are shown.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class GlassSkin : public eng::Component {
public:
    eng::Ref<eng::Image> imageGlass;

    void remapRefs(eng::RefRemap& r) override { r(imageGlass); }

protected:
    GlassSkin() = default;
    GlassSkin(const GlassSkin&) = default;

    void onEnable() override;
    // The empty glass this skin shows, or nothing to leave the glass as it is.
    virtual std::optional<std::string> emptyGlass() const = 0;
};
