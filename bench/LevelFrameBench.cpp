// Cost of the frames of a level: four customers at the counter served item by item while more walk in (in
// restaurant 1 and in each burrito kitchen), whole levels played to their end, the heap allocations of a steady
// frame, and the load of every kitchen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "FrameTimes.h"
#include "LevelSession.h"
#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "core/SetData.h"
#include "engine/Engine.h"
#include "level/LevelPick.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "scenes/SceneTable.h"

namespace {

namespace fs = std::filesystem;
using bench::LevelSession;
using Clock = std::chrono::steady_clock;

// goal type 1: limited by customers (the goal check watches the counter zone every frame); 2: limited by time.

// The headless player works the kitchen (in restaurant 1 patties, sausages, buns, toppings and fries; in the
// burrito kitchens plates, pan stages, toppings and nachos; serving by tap) while new customers keep walking in
// every one to two seconds. Each iteration is one frame of that play, once the counter has filled; the player's
// looks and gestures are the benchmark's own and untimed. Arguments: the goal type and the level, whose
// restaurant gives the kitchen (12: restaurant 1; 31: three pan stages; 71: cheese on the plate; 161: cheese on
// the pan).
void BM_LevelFrame(benchmark::State& state) {
    LevelSession s(static_cast<int>(state.range(0)), LevelSession::kEndless, LevelSession::kEndless,
                   static_cast<int>(state.range(1)));
    if (!s.fillCounter()) return state.SkipWithError("the counter never filled");
    long frames = 0, full = 0;
    bench::FrameTimes times(state);
    for (auto _ : state) {
        s.act();
        full += s.waiting() == 4;
        ++frames;
        times.step(s);
    }
    times.report();
    state.counters["gestures"] = s.gestures();
    state.counters["fullShare"] = static_cast<double>(full) / static_cast<double>(std::max(frames, 1L));
}
BENCHMARK(BM_LevelFrame)
    ->Args({1, 12})
    ->Args({2, 12})
    ->Args({1, 31})
    ->Args({1, 71})
    ->Args({1, 161})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20000);

// Whole levels from the kitchen's load to their result screen: twelve customers, or ninety seconds, worked by the
// headless player. Each iteration is one level; the counters give the mean and the worst frame (and the 99.9th
// percentile).
void BM_LevelPlay(benchmark::State& state) {
    const int goal = static_cast<int>(state.range(0));
    double total = 0, worst = 0;
    long frames = 0, levels = 0, ended = 0;
    std::vector<double> times;
    times.reserve(60 * 600 * 4);
    for (auto _ : state) {
        LevelSession s(goal, goal == 1 ? 12 : LevelSession::kEndless, goal == 2 ? 90 : LevelSession::kEndless);
        double levelTime = 0;
        long f = 0;
        for (; f < 60 * 600 && !s.over(); ++f) {
            s.act();
            const auto t0 = Clock::now();
            s.step();
            const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
            levelTime += dt;
            worst = std::max(worst, dt);
            times.push_back(dt);
        }
        ended += s.over();
        total += levelTime;
        frames += f;
        ++levels;
        state.SetIterationTime(levelTime);
    }
    state.counters["meanFrameUs"] = frames ? total / static_cast<double>(frames) * 1e6 : 0;
    state.counters["worstFrameUs"] = worst * 1e6;
    state.counters["framesPerLevel"] = levels ? static_cast<double>(frames) / static_cast<double>(levels) : 0;
    state.counters["levelsEnded"] = static_cast<double>(ended);
    if (!times.empty()) state.counters["p999FrameUs"] = bench::FrameTimes::p999(times) * 1e6;
}
BENCHMARK(BM_LevelPlay)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Heap allocations of the frames of a level in steady state: the counter full, nobody served, nothing running
// out. Every goal type; the goal is none.
void BM_LevelSteadyAllocations(benchmark::State& state) {
    LevelSession s(static_cast<int>(state.range(0)), LevelSession::kEndless, LevelSession::kEndless);
    if (!s.fillCounter()) return state.SkipWithError("the counter never filled");
    for (int i = 0; i < 600; ++i) s.step();  // past the arrivals' walk and the first timers
    const std::size_t before = bench::allocations();
    long frames = 0;
    for (auto _ : state) {
        s.step();
        ++frames;
    }
    const std::size_t made = bench::allocations() - before;
    state.counters["allocationsPerFrame"] = static_cast<double>(made) / static_cast<double>(std::max(frames, 1L));
}
BENCHMARK(BM_LevelSteadyAllocations)->DenseRange(1, 15)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// The kitchen of each restaurant (its first level, as the map prepares it) built and run to its first frame; the
// old kitchen's teardown included. The goal is 5 ms.
void BM_KitchenSceneLoad(benchmark::State& state) {
    const RestaurantProfile* r = RestaurantProfile::of(static_cast<int>(state.range(0)));
    std::string pattern = (fs::temp_directory_path() / "skilloro-bench-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    plat::Log::setQuiet(true);
    plat::Paths::setDataPath(fs::path(GAME_SOURCE_DIR) / "content");
    plat::Paths::setPersistentDataPath(folder);
    plat::SettingsStore::resetCurrent();
    {
        eng::Engine engine(7);
        scenes::registerScenes(engine);
        SetData().InitValue();
        const int index = r ? LevelPick::prepare(r->firstLevel) : -1;
        if (index < 0) {
            state.SkipWithError("no kitchen for the restaurant");
        } else {
            GameSetting::_gameState = GameState::isPlaying;
            for (auto _ : state) {
                engine.loadSceneNow(index);
                engine.step(1.0f / 60);
            }
            state.counters["roots"] = static_cast<double>(engine.activeScene().rootCount());
        }
    }
    plat::SettingsStore::resetCurrent();
    plat::Paths::setDataPath({});
    plat::Paths::setPersistentDataPath({});
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_KitchenSceneLoad)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

}  // namespace
