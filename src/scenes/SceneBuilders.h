// The builders of the game's scenes, one per kind of scene, as the build table calls them.
#pragma once

namespace eng {
class Scene;
}

namespace scenes {

void buildStartUpScene(eng::Scene& scene);
void buildMainMenuScene(eng::Scene& scene);
// map 1 (levels 1 to 160) or 2 (161 to 280)
void buildWorldMapScene(eng::Scene& scene, int map);
// restaurant 1 to 7
void buildUpgradeScene(eng::Scene& scene, int restaurant);

}  // namespace scenes
