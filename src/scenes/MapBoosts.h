// The boosts on the world map: the level popup's three boost slots with their buy popups, and the boost shop.
#pragma once

#include "engine/Math.h"

namespace eng {
class GameObject;
}

namespace scenes {

// Where the level popup stands on the canvas: at the height where its close leaves it, so that every opening
// puts its controls where the map tutorial points.
inline constexpr float kLevelPopupY = 0;
// Where the slots sit in the level popup, and the popup's controls below them.
inline constexpr float kBoostSlotY = -240;
inline constexpr eng::Vec2 kLevelPlayAt{160, -365}, kLevelUpgradeAt{-200, -365};

// The never-burn, double-profit and half-cooking-time slots in a row inside the level popup, each with its buy
// popup drawn after them.
void buildBoostSlots(eng::GameObject* levelPopup);
// The boost shop panel (hidden) and the map button that opens it.
eng::GameObject* buildBoostShop(eng::GameObject* canvas);

}  // namespace scenes
