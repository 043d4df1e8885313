// Cost of a world map's start: the scene with its 280 level buttons built, the button rows read over one
// connection, the star copies written and the settings saved once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "scenes/SceneTable.h"

namespace {

namespace fs = std::filesystem;

// Every level unlocked with stars, so that every button takes its star picture and writes its copy.
void BM_MapStart(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "skilloro-bench-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    plat::Log::setQuiet(true);
    plat::Paths::setPersistentDataPath(folder);
    plat::SettingsStore::resetCurrent();
    {
        plat::SettingsStore& store = plat::SettingsStore::current();
        store.setInt("Levels", 281);
        for (int level = 1; level <= 280; ++level) store.setInt("numberStar" + std::to_string(level), level % 4);
        store.setInt("TutorialSubHeart", 1);
        store.setInt("TutorialBoost3", 1);
        store.save();
        eng::Engine engine(7);
        scenes::registerScenes(engine);
        const int map = static_cast<int>(state.range(0));
        engine.loadSceneNow(map);
        engine.step(1.0f / 60);  // the local database copy is made once, outside the measure
        for (auto _ : state) {
            engine.loadSceneNow(map);
            engine.step(1.0f / 60);  // the list's start runs before the first frame's updates
        }
    }
    plat::SettingsStore::resetCurrent();
    plat::Paths::setPersistentDataPath({});
    std::error_code ec;
    fs::remove_all(folder, ec);
}
// World map 1 (160 buttons) and world map 2 (280).
BENCHMARK(BM_MapStart)->Arg(2)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace
