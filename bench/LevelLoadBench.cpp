// Cost of opening a restaurant-1 level as the map's level pick and Play do it: its rows read, then its kitchen
// built and started (level start, station set-up with a price read per priced station, drink clocks).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/DatabaseFile.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "engine/Engine.h"
#include "level/LevelPick.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "scenes/SceneTable.h"

namespace {

namespace fs = std::filesystem;

// level: a level of restaurant 1 (7: tomato and the hot-dog line; 25: every topping, hot dogs and fries).
void BM_LevelOpenWithQueries(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "skilloro-bench-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    plat::Log::setQuiet(true);
    plat::Paths::setDataPath(fs::path(GAME_SOURCE_DIR) / "content");
    plat::Paths::setPersistentDataPath(folder);
    plat::SettingsStore::resetCurrent();
    plat::SettingsStore::current().setInt("TutorialDay1", 1);
    plat::SettingsStore::current().setInt("TutorialCheese", 1);
    DatabaseFile::forgetChecks();
    {
        eng::Engine engine(7);
        scenes::registerScenes(engine);
        const int level = static_cast<int>(state.range(0));
        for (const char* key : {"Pan1", "Disk1", "Pan2", "Disk2"}) plat::SettingsStore::current().setInt(key, 3);
        // The first open copies the packed database and checks it once.
        int scene = LevelPick::prepare(level, LevelQueries::shared());
        if (scene < 0 || !fs::exists(DatabaseFile::packedPath())) {
            state.SkipWithError("no shipped level database");
        } else {
            engine.loadSceneNow(scene);
            for (auto _ : state) {
                LevelPick::prepare(level, LevelQueries::shared());
                engine.loadSceneNow(scene);
            }
        }
    }
    plat::SettingsStore::resetCurrent();
    plat::Paths::setDataPath({});
    plat::Paths::setPersistentDataPath({});
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_LevelOpenWithQueries)->Arg(7)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
