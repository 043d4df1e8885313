// Image fill clamping and native size.
#include "engine/Image.h"

#include <cmath>

#include "engine/Transform.h"

namespace eng {

void Image::setFillAmount(float amount) {
    if (std::isnan(amount)) amount = 0;
    fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
}

void Image::setNativeSize() {
    Vec2 s = sprite.size();
    if (!sprite.valid() || s.x <= 0 || s.y <= 0) return;
    transform().size = s;
}

}  // namespace eng
