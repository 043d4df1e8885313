// A picture by resource path, its native size and an optional part of it; a placeholder names art that is missing.
#pragma once

#include <optional>
#include <string>

#include "engine/Math.h"

namespace eng {

struct Sprite {
    std::string path;          // resource path ("Order/done_order"); empty: no sprite
    Vec2 nativeSize;           // the whole picture in pixels; zero when not known
    bool placeholder = false;  // the art is missing: the front end draws a box that names the path
    std::optional<Rect> subRect{};  // the part shown, in pixels from the lower-left; empty: all of it

    bool valid() const { return !path.empty() && !placeholder; }
    // The size in pixels of what is shown.
    Vec2 size() const { return subRect ? Vec2{subRect->w, subRect->h} : nativeSize; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace eng
