// A UI picture: sprite, colour, fill amount with its method and origin, native size.
#pragma once

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace eng {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Behaviour<Image, Graphic> {
public:
    Sprite sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the corner it turns about).
    // Radial180: 0 bottom, 1 left, 2 top, 3 right. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // radial fills only

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a value that is not a number empties the fill.
    void setFillAmount(float amount);

    // Sizes the object's rectangle to the pixels the sprite shows (one pixel is one canvas unit).
    void setNativeSize();

private:
    float fillAmount_ = 1;
};

}  // namespace eng
