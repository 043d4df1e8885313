// Benchmark level set-up: the level's settings by hand, a fully upgraded kitchen, and its player.
#include "LevelSession.h"

#include <cstdlib>
#include <string>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "core/SetData.h"
#include "level/GameManage.h"
#include "level/PlayerController.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "scenes/SceneTable.h"
#include "support/KitchenBots.h"
#include "support/TutorialKeys.h"

namespace bench {

namespace fs = std::filesystem;

LevelSession::LevelSession(int goalType, int customers, int seconds, int level) {
    const RestaurantProfile& r = *RestaurantProfile::forLevel(level);
    std::string pattern = (fs::temp_directory_path() / "skilloro-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    plat::Log::setQuiet(true);
    plat::Paths::setPersistentDataPath(folder_);
    plat::SettingsStore::resetCurrent();
    test::storeTutorialsDone(plat::SettingsStore::current());
    using GS = GameSetting;
    GS::Num_Levels = level, GS::isFinish = goalType;
    GS::CUS_NUM = customers, GS::TIME_LEVEL = seconds;
    GS::TIME_CUS = customers == kEndless || seconds == kEndless ? kEndless : 40;
    GS::STAR1 = 50, GS::STAR2 = 100, GS::STAR3 = 150, GS::NUM_FOOD = 18;
    // Every main of the kitchen, both lines and the side.
    GS::FoodID1 = r.number == 1 ? 3 : 4, GS::FoodID2 = 2, GS::FoodID3 = 1, GS::ListTimeCusRandom = {1.0f, 2.0f};
    // A new player's upgrade levels and cook times, then every pan, plate, glass and side slot.
    SetData().InitValue();
    GS::Round_Pan_Num = GS::Square_Pan_Num = GS::Dish_Bugger_Num = GS::Dish_Hotdog_Num = 3;
    GS::CokeUp = GS::MachineUp = 3;
    if (const GS::Restaurant* later = GS::restaurant(r.number)) later->level(GS::LevelField::MachineNachoUp) = 3;
    GS::_gameState = GameState::isPlaying;
    engine_ = std::make_unique<eng::Engine>(7);
    scenes::registerScenes(*engine_);
    engine_->loadSceneNow(r.gameplayScene);
    player_ = test::botFor(*engine_);
}

LevelSession::~LevelSession() {
    player_.reset();
    engine_.reset();
    plat::SettingsStore::resetCurrent();
    plat::Paths::setPersistentDataPath({});
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

GameManage& LevelSession::level() { return *GameManage::current(); }

int LevelSession::waiting() {
    int n = 0;
    // At the counter with its order shown, not yet served in full.
    for (PlayerController* c : engine_->findObjectsOfType<PlayerController>())
        n += c->isOrder && !c->hideOrderBanner && c->gameObject()->compareTag("Player");
    return n;
}

bool LevelSession::fillCounter() {
    for (int i = 0; i < 60 * 120 && waiting() < 4; ++i) step();
    return waiting() == 4;
}

bool LevelSession::over() {
    GameManage* m = GameManage::current();
    if (!m) return true;
    for (const auto* screen : {&m->_gameWin, &m->_gameLose, &m->_CusBuy, &m->_CusBuyTime})
        if (GameManage::isShowing(*screen)) return true;
    return false;
}

}  // namespace bench
