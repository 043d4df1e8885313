// The world map's bands: the top bar above, the scrolled levels with their restaurant labels in the middle, and the
// map's fixed buttons in a band of their own below, so that nothing scrolls under a fixed control.
#pragma once

namespace scenes {

// The fixed buttons' row (their centre) and height, below the scrolled ground.
inline constexpr float kMapControlsY = -475;
inline constexpr float kMapControlHeight = 90;

}  // namespace scenes
