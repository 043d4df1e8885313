// Cost of one settings commit, as the result screens make inside a frame.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A few changed values, then the commit, on a file with a player's worth of keys.
void BM_SettingsCommit(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "skilloro-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return state.SkipWithError("no temp folder");
    plat::Log::setQuiet(true);
    {
        plat::SettingsStore store(fs::path(pattern) / "settings.db");
        for (int i = 0; i < 300; ++i) store.setInt("key" + std::to_string(i), i);
        store.save();
        int n = 0;
        for (auto _ : state) {
            store.setInt("coins", ++n);
            store.setInt("gems", n / 2);
            store.setString("DateOfExit", "2026-12-27T14:05:09+01:00");
            if (!store.save()) state.SkipWithError("the commit failed");
        }
    }
    std::error_code ec;
    fs::remove_all(pattern, ec);
}
BENCHMARK(BM_SettingsCommit)->Unit(benchmark::kMicrosecond);

}  // namespace
