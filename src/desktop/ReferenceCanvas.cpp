// Fit and letterbox arithmetic of the reference canvas.
#include "desktop/ReferenceCanvas.h"

#include <algorithm>

namespace desk {

// The tighter axis sets the scale and the leftover of the other is halved into two bars; the
// conversions below all rest on that scale_ and viewport_. A 1920x1200 window gives the default
// canvas scale 1 and the viewport (0, 60, 1920, 1080).
ReferenceCanvas::ReferenceCanvas(int windowWidth, int windowHeight, float width, float height)
    : width_(width), height_(height) {
    float w = static_cast<float>(std::max(windowWidth, 1));
    float h = static_cast<float>(std::max(windowHeight, 1));
    scale_ = std::min(w / width_, h / height_);
    float vw = width_ * scale_, vh = height_ * scale_;
    viewport_ = {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

eng::Vec2 ReferenceCanvas::toWindow(eng::Vec2 canvas) const {
    return {viewport_.x + canvas.x * scale_, viewport_.y + canvas.y * scale_};
}

eng::Vec2 ReferenceCanvas::toCanvas(eng::Vec2 window) const {
    return {(window.x - viewport_.x) / scale_, (window.y - viewport_.y) / scale_};
}

// In that window the pixel (0, 60) is canvas (0, 0) and engine (0, 1080).
eng::Vec2 ReferenceCanvas::toEngineScreen(eng::Vec2 window) const {
    eng::Vec2 c = toCanvas(window);
    return {c.x, height_ - c.y};
}

}  // namespace desk
