// The colours of the level scene's pictures that have no art of their own.
#pragma once

#include "engine/Math.h"

namespace scenes::palette {

// Kitchen.
inline constexpr eng::Color kWall{0.93f, 0.86f, 0.74f, 1};
inline constexpr eng::Color kFloor{0.60f, 0.66f, 0.72f, 1};
inline constexpr eng::Color kTray{0.93f, 0.80f, 0.52f, 1};
inline constexpr eng::Color kGlass{0.78f, 0.90f, 1.0f, 0.55f};
inline constexpr eng::Color kSmoke{0.85f, 0.85f, 0.85f, 0.7f};
// Counter.
inline constexpr eng::Color kCounter{0.56f, 0.36f, 0.22f, 1};
inline constexpr eng::Color kCounterTop{0.72f, 0.50f, 0.32f, 1};
inline constexpr eng::Color kDoor{0.42f, 0.27f, 0.17f, 1};
// HUD and popups.
inline constexpr eng::Color kBarBack{0.16f, 0.17f, 0.22f, 1};
inline constexpr eng::Color kTopBar{0.10f, 0.12f, 0.18f, 0.88f};
inline constexpr eng::Color kPopup{0.98f, 0.95f, 0.88f, 1};
inline constexpr eng::Color kShade{0, 0, 0, 0.6f};
inline constexpr eng::Color kGo{0.30f, 0.70f, 0.36f, 1};
inline constexpr eng::Color kStop{0.82f, 0.28f, 0.24f, 1};  // also the closed sign

}  // namespace scenes::palette
