// Cost of one frame of a restaurant-1 level: four customers at the counter, served in turn, more arriving.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "level/GameManage.h"
#include "level/PlayerController.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "scenes/SceneTable.h"
#include "support/Serving.h"

namespace {

namespace fs = std::filesystem;

// Serves one waiting customer the way the kitchen's serving does; false when nobody waits.
bool serveOne(eng::Engine& engine) {
    for (PlayerController* c : engine.findObjectsOfType<PlayerController>()) {
        if (!test::waitsForFood(c)) continue;
        test::serveWhole(c);
        return true;
    }
    return false;
}

int waiting(eng::Engine& engine) {
    int n = 0;
    for (PlayerController* c : engine.findObjectsOfType<PlayerController>()) n += c->isOrder && !c->hideOrderBanner;
    return n;
}

void BM_LevelFrame(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "skilloro-bench-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    plat::Log::setQuiet(true);
    plat::Paths::setPersistentDataPath(folder);
    plat::SettingsStore::resetCurrent();
    plat::SettingsStore::current().setInt("TutorialDay1", 1);
    {
        using GS = GameSetting;
        // A time-limited coin level that runs as long as the benchmark: customers keep coming.
        GS::Num_Levels = 12, GS::isFinish = 2, GS::TIME_LEVEL = 1000000, GS::TIME_CUS = 1000000;
        GS::STAR1 = 50, GS::STAR2 = 100, GS::STAR3 = 150, GS::NUM_FOOD = 18;
        GS::FoodID1 = 3, GS::FoodID2 = 2, GS::FoodID3 = 1, GS::ListTimeCusRandom = {1.0f, 2.0f};
        GS::Round_Pan_Num = GS::Square_Pan_Num = GS::Dish_Bugger_Num = GS::Dish_Hotdog_Num = 3;
        GS::_gameState = GameState::isPlaying;
        eng::Engine engine(7);
        scenes::registerScenes(engine);
        engine.loadSceneNow(3);
        // Until the counter is full.
        for (int i = 0; i < 60 * 120 && waiting(engine) < 4; ++i) engine.step(1.0f / 60);
        const int full = waiting(engine);
        long frame = 0;
        for (auto _ : state) {
            if (++frame % 90 == 0) serveOne(engine);
            engine.step(1.0f / 60);
        }
        state.counters["atCounter"] = full;
        state.counters["customersGone"] = GameManage::num_customer;
    }
    plat::SettingsStore::resetCurrent();
    plat::Paths::setPersistentDataPath({});
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
