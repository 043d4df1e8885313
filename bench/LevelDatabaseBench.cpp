// Cost of the three level queries that open a level, warm and cold, and of the first-use copy.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/DatabaseFile.h"
#include "core/LevelQueries.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// The shipped database as the packed file, and a data folder of the benchmark's own.
class ShippedDatabase {
public:
    ShippedDatabase() {
        std::string pattern = (fs::temp_directory_path() / "skilloro-bench-XXXXXX").string();
        if (char* dir = mkdtemp(pattern.data())) folder_ = dir;
        plat::Log::setQuiet(true);
        plat::Paths::setDataPath(fs::path(GAME_SOURCE_DIR) / "content");
        plat::Paths::setPersistentDataPath(folder_);
        plat::SettingsStore::resetCurrent();
        DatabaseFile::forgetChecks();
    }
    ~ShippedDatabase() {
        plat::SettingsStore::resetCurrent();
        plat::Paths::setDataPath({});
        plat::Paths::setPersistentDataPath({});
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    bool ready() const { return fs::exists(DatabaseFile::packedPath()); }

private:
    fs::path folder_;
};

void loadLevel(benchmark::State& state, int level) {
    LevelQueries& q = LevelQueries::shared();
    bool ok = q.LoadInfoGameplay(level) && q.LoadTimeCharacterRandom(level) && q.LoadFood(level);
    if (!ok) state.SkipWithError("a level query failed");
}

void BM_ThreeLevelQueriesWarm(benchmark::State& state) {
    ShippedDatabase db;
    if (!db.ready()) return state.SkipWithError("no content/Skilloro5.db");
    loadLevel(state, 1);  // the local copy is made and both files are checked once
    int level = 0;
    for (auto _ : state) loadLevel(state, level++ % 280 + 1);
}
BENCHMARK(BM_ThreeLevelQueriesWarm)->Unit(benchmark::kMicrosecond);

void BM_ThreeLevelQueriesCold(benchmark::State& state) {
    ShippedDatabase db;
    if (!db.ready()) return state.SkipWithError("no content/Skilloro5.db");
    loadLevel(state, 1);
    int level = 0;
    for (auto _ : state) {
        DatabaseFile::forgetChecks();  // as at the first level of a launch: the local copy is looked at again
        loadLevel(state, level++ % 280 + 1);
    }
}
BENCHMARK(BM_ThreeLevelQueriesCold)->Unit(benchmark::kMicrosecond);

// The same when the local copy's bytes are not those that passed last (a first launch, a write since): the full
// check runs.
void BM_ThreeLevelQueriesColdFullCheck(benchmark::State& state) {
    ShippedDatabase db;
    if (!db.ready()) return state.SkipWithError("no content/Skilloro5.db");
    loadLevel(state, 1);
    const fs::path note = DatabaseFile::localPath().string() + ".checked";
    int level = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(note);
        DatabaseFile::forgetChecks();
        state.ResumeTiming();
        loadLevel(state, level++ % 280 + 1);
    }
}
BENCHMARK(BM_ThreeLevelQueriesColdFullCheck)->Unit(benchmark::kMicrosecond);

void BM_FirstUseCopy(benchmark::State& state) {
    ShippedDatabase db;
    if (!db.ready()) return state.SkipWithError("no content/Skilloro5.db");
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(DatabaseFile::localPath());
        DatabaseFile::forgetChecks();
        state.ResumeTiming();
        if (!DatabaseFile::ensureLocalCopy()) state.SkipWithError("the copy failed");
    }
}
BENCHMARK(BM_FirstUseCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
