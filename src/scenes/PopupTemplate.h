// The level's effect popups: "Prefab/Expressions", "Prefab/Bonus", "Prefab/Combo" and the "StarPartical" burst.
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

std::unique_ptr<eng::GameObject> makeExpressionsTemplate();
std::unique_ptr<eng::GameObject> makeBonusTemplate();
std::unique_ptr<eng::GameObject> makeComboTemplate();
std::unique_ptr<eng::GameObject> makeStarParticleTemplate();
void registerPopupTemplates(eng::Resources& resources);

}  // namespace scenes
