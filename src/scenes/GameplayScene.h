// The gameplay scene of each restaurant: kitchen, counter, customers' place, top bar, result screens and popups.
#pragma once

namespace eng {
class Scene;
}

namespace scenes {

// restaurant 1 to 7 (build indices 3, 6, 8, 10, 12, 14, 16)
void buildGameplayScene(eng::Scene& scene, int restaurant);

}  // namespace scenes
