// Cost of a frame of each burrito kitchen while its cook keeps the pans, plates and the nacho machine busy, the
// glasses refill and customers keep walking in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "core/SetData.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "scenes/SceneTable.h"
#include "stations/BurritoStation.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Kind = StationFunction;

// A level of a burrito kitchen with every station owned, customers who never run out of patience, in a save
// folder of its own.
class KitchenSession {
public:
    explicit KitchenSession(int level) {
        std::string pattern = (fs::temp_directory_path() / "skilloro-kitchen-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
        plat::Log::setQuiet(true);
        plat::Paths::setPersistentDataPath(folder_);
        plat::SettingsStore::resetCurrent();
        const RestaurantProfile& r = *RestaurantProfile::forLevel(level);
        for (std::string_view key : {r.tutorialDay1, r.tutorialDay2}) plat::SettingsStore::current().setInt(key, 1);
        using GS = GameSetting;
        GS::Num_Levels = level, GS::isFinish = 1;
        GS::CUS_NUM = GS::TIME_LEVEL = GS::TIME_CUS = 1 << 30;
        GS::STAR1 = 50, GS::STAR2 = 100, GS::STAR3 = 150, GS::NUM_FOOD = 18;
        GS::FoodID1 = 4, GS::FoodID2 = 2, GS::FoodID3 = 1, GS::ListTimeCusRandom = {1.0f, 2.0f};
        SetData().InitValue();
        GS::Round_Pan_Num = GS::Square_Pan_Num = GS::Dish_Bugger_Num = GS::Dish_Hotdog_Num = 3;
        GS::CokeUp = 3;
        GS::restaurant(r.number)->level(GS::LevelField::MachineNachoUp) = 3;
        GS::_gameState = GameState::isPlaying;
        engine_ = std::make_unique<eng::Engine>(7);
        scenes::registerScenes(*engine_);
        engine_->loadSceneNow(r.gameplayScene);
    }
    ~KitchenSession() {
        engine_.reset();
        plat::SettingsStore::resetCurrent();
        plat::Paths::setPersistentDataPath({});
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    KitchenSession(const KitchenSession&) = delete;
    KitchenSession& operator=(const KitchenSession&) = delete;

    eng::Engine& engine() { return *engine_; }
    void step() { engine_->step(1.0f / 60); }

private:
    fs::path folder_;
    std::unique_ptr<eng::Engine> engine_;
};

// The cook's round: plates, a burrito and its stages, the taco line, the pans, the nacho machine.
std::vector<BurritoStation*> cookRound(eng::Engine& engine) {
    static constexpr Kind kOrder[] = {Kind::Dish2, Kind::Burrito, Kind::Cheese, Kind::Chilli, Kind::PanBurrito,
                                      Kind::Dish,  Kind::Taco,    Kind::Meat,   Kind::PanMeat, Kind::MachineNacho};
    const std::vector<BurritoStation*> all = engine.findObjectsOfType<BurritoStation>();
    std::vector<BurritoStation*> round;
    for (Kind k : kOrder)
        for (BurritoStation* s : all)
            if (s->FoodID == k) round.push_back(s);
    return round;
}

// Every sixth of a second (untimed) the cook presses the next station of the round, as a player's taps would;
// each iteration is one frame.
void BM_KitchenFrame(benchmark::State& state) {
    KitchenSession s(static_cast<int>(state.range(0)));
    for (int i = 0; i < 60 * 8; ++i) s.step();  // the goal popup goes and the first customers walk in
    const std::vector<BurritoStation*> round = cookRound(s.engine());
    if (round.empty()) return state.SkipWithError("no stations");
    long frame = 0, presses = 0;
    double worst = 0;
    for (auto _ : state) {
        if (++frame % 10 == 0) round[static_cast<std::size_t>(presses++) % round.size()]->press();
        const auto t0 = Clock::now();
        s.step();
        const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        worst = std::max(worst, dt);
        state.SetIterationTime(dt);
    }
    state.counters["presses"] = static_cast<double>(presses);
    state.counters["worstFrameUs"] = worst * 1e6;
}
// A level of each burrito flow: restaurant 2, restaurant 3 (cheese on the plate), restaurant 5 (cheese on the
// pan).
BENCHMARK(BM_KitchenFrame)->Arg(36)->Arg(76)->Arg(166)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
