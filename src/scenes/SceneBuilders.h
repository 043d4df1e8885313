// The builders of the game's scenes, one per kind of scene, as the build table calls them.
#pragma once

class TopBarMap;

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace scenes {

void buildStartUpScene(eng::Scene& scene);
void buildMainMenuScene(eng::Scene& scene);
// map 1 (levels 1 to 160) or 2 (161 to 280)
void buildWorldMapScene(eng::Scene& scene, int map);
// The map top bar, on the world maps and the upgrade scenes; its video button opens `watchAd` when given.
TopBarMap* buildMapTopBar(eng::GameObject* canvas, eng::GameObject* watchAd = nullptr);
// restaurant 1 to 7
void buildUpgradeScene(eng::Scene& scene, int restaurant);

}  // namespace scenes
