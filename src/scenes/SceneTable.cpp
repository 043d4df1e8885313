// The build table: which builder makes the scene of each build index.
#include "scenes/SceneTable.h"

#include "engine/Engine.h"
#include "scenes/AdsCTemplate.h"
#include "scenes/ContentDownloaderTemplate.h"
#include "scenes/FriendsTemplate.h"
#include "scenes/GameplayScene.h"
#include "scenes/LevelTemplates.h"
#include "scenes/LoadingTemplate.h"
#include "scenes/RatingTemplate.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SoundManagerTemplate.h"
#include "scenes/StarUpgradeTemplate.h"
#include "scenes/TutorialMapTemplate.h"
#include "scenes/WorldMapTemplates.h"

namespace scenes {

namespace {

// Restaurants 1 to 7 in build order of their kitchens and upgrade scenes.
constexpr std::array<int, 7> kKitchenIndex{3, 6, 8, 10, 12, 14, 16};
// Entry r belongs to restaurant r + 1, as in the kitchen table. The pairs follow no single
// formula: restaurants 2 to 4 have their upgrade scene just before the kitchen, the others just
// after it.
constexpr std::array<int, 7> kUpgradeIndex{4, 5, 7, 9, 13, 15, 17};

// Tries the four fixed scenes first, then searches both restaurant tables. Index 9, for example,
// matches kUpgradeIndex[3] and gives the upgrade scene of restaurant 4.
eng::SceneManager::Builder builderFor(int buildIndex) {
    if (buildIndex == 0) return buildStartUpScene;
    if (buildIndex == 1) return buildMainMenuScene;
    if (buildIndex == 2) return [](eng::Scene& s) { buildWorldMapScene(s, 1); };
    if (buildIndex == 11) return [](eng::Scene& s) { buildWorldMapScene(s, 2); };
    for (int r = 0; r < 7; ++r) {
        // The lambda copies r, since the builder is called after this loop has ended.
        if (kKitchenIndex[r] == buildIndex) return [r](eng::Scene& s) { buildGameplayScene(s, r + 1); };
        if (kUpgradeIndex[r] == buildIndex) return [r](eng::Scene& s) { buildUpgradeScene(s, r + 1); };
    }
    // An index found nowhere gets an empty builder. All 18 entries of kBuildScenes do match, so a
    // scene added there needs its case or table entry here as well.
    return {};
}

}  // namespace

void registerTemplates(eng::Engine& engine) {
    registerLoadingTemplate(engine.resources());
    registerRatingTemplate(engine.resources());
    registerSoundManagerTemplate(engine.resources());
    registerAdsCTemplate(engine.resources());
    registerContentDownloaderTemplate(engine.resources());
    registerFriendsTemplate(engine.resources());
    registerLevelTemplates(engine.resources());
    registerStarUpgradeTemplate(engine.resources());
    registerTutorialMapTemplate(engine.resources());
    registerWorldMapTemplates(engine.resources());
}

void registerScenes(eng::Engine& engine) {
    // The name is a string_view in the table, hence the explicit copy into a string. Builders are
    // only chosen here, not run.
    for (const BuildScene& s : kBuildScenes) engine.scenes().add(s.buildIndex, std::string(s.name), builderFor(s.buildIndex));
    registerTemplates(engine);
}

}  // namespace scenes
