// Cost of one frame of a restaurant-1 level: four customers at the counter, served item by item, more arriving.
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
#include "support/TutorialKeys.h"

namespace {

namespace fs = std::filesystem;

// The player looks at the counter every 10 frames and, while all four slots wait, serves the customer who has
// waited longest; so the counter stays full and new customers keep walking in.
constexpr int kLookEvery = 10;

int waiting(eng::Engine& engine) {
    int n = 0;
    for (PlayerController* c : engine.findObjectsOfType<PlayerController>()) n += test::waitsForFood(c);
    return n;
}

// One tap: the next item of the customer who has waited longest, handed over from the first plate.
bool serveNextItem(eng::Engine& engine, GameManage& level) {
    PlayerController* longest = nullptr;
    int waitingNow = 0;
    for (PlayerController* c : engine.findObjectsOfType<PlayerController>()) {
        if (!test::waitsForFood(c)) continue;
        ++waitingNow;
        if (!longest || c->_timeLeft > longest->_timeLeft) longest = c;
    }
    if (waitingNow < 4) return false;
    for (int code : longest->idFood)
        if (code != 0) return test::serveItem(code, 5, level.ListDish_Bugger.front().get());
    return false;
}

// goal type 1: limited by customers (the goal check watches the counter zone every frame); 2: limited by time.
void BM_LevelFrame(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "skilloro-bench-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    plat::Log::setQuiet(true);
    plat::Paths::setPersistentDataPath(folder);
    plat::SettingsStore::resetCurrent();
    test::storeTutorialsDone(plat::SettingsStore::current());
    {
        using GS = GameSetting;
        // A coin level that lasts as long as the benchmark: customers keep coming and never run out of patience.
        GS::Num_Levels = 12, GS::isFinish = static_cast<int>(state.range(0));
        GS::CUS_NUM = 1 << 30, GS::TIME_LEVEL = 1 << 30, GS::TIME_CUS = 1 << 30;
        GS::STAR1 = 50, GS::STAR2 = 100, GS::STAR3 = 150, GS::NUM_FOOD = 18;
        GS::FoodID1 = 3, GS::FoodID2 = 2, GS::FoodID3 = 1, GS::ListTimeCusRandom = {1.0f, 2.0f};
        GS::Round_Pan_Num = GS::Square_Pan_Num = GS::Dish_Bugger_Num = GS::Dish_Hotdog_Num = 3;
        GS::_gameState = GameState::isPlaying;
        eng::Engine engine(7);
        scenes::registerScenes(engine);
        engine.loadSceneNow(3);
        GameManage& level = *GameManage::current();
        // Until the counter is full.
        for (int i = 0; i < 60 * 120 && waiting(engine) < 4; ++i) engine.step(1.0f / 60);
        const int full = waiting(engine);

        long frame = 0, served = 0, samples = 0, atCounter = 0;
        for (auto _ : state) {
            if (++frame % kLookEvery == 0) served += serveNextItem(engine, level);
            if (frame % 60 == 30) {
                atCounter += waiting(engine);
                ++samples;
            }
            engine.step(1.0f / 60);
        }
        state.counters["fullAtStart"] = full;
        state.counters["meanAtCounter"] = samples ? static_cast<double>(atCounter) / static_cast<double>(samples) : 0;
        state.counters["itemsServed"] = static_cast<double>(served);
        state.counters["customersGone"] = GameManage::num_customer;
        state.counters["customers"] = static_cast<double>(engine.findObjectsOfType<PlayerController>().size());
    }
    plat::SettingsStore::resetCurrent();
    plat::Paths::setPersistentDataPath({});
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Iterations(40000);

}  // namespace
