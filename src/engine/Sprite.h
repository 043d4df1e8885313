// A picture by resource path with its native size; a placeholder keeps the path of art that is missing.
#pragma once

#include <string>

#include "engine/Math.h"

namespace eng {

struct Sprite {
    std::string path;
    Vec2 nativeSize;
    bool placeholder = false;  // the art is missing: the front end draws a box that names the path

    bool valid() const { return !path.empty() && !placeholder; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace eng
