// The boosts on the world map: the level popup's three boost slots with their buy popups, and the boost shop.
#pragma once

namespace eng {
class GameObject;
}

namespace scenes {

// Where the slots sit in the level popup, and the popup's controls below them.
inline constexpr float kBoostSlotY = -260;

// The never-burn, double-profit and half-cooking-time slots in a row inside the level popup, each with its buy
// popup drawn after them.
void buildBoostSlots(eng::GameObject* levelPopup);
// The boost shop panel (hidden) and the map button that opens it.
eng::GameObject* buildBoostShop(eng::GameObject* canvas);

}  // namespace scenes
