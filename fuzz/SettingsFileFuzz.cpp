// Fuzz target: any bytes as the settings file; opening, reading and saving must never crash.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

namespace {
namespace fs = std::filesystem;

// One folder for the whole run, removed at exit.
struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "skilloro-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folder folder;
    if (folder.path.empty()) return 0;
    plat::Log::setQuiet(true);

    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder.path, ec)) fs::remove_all(entry.path(), ec);
    fs::path file = folder.path / "settings.db";
    if (!plat::Paths::writeFile(file, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;

    plat::SettingsStore store(file);
    store.getInt("coins");
    store.getFloat("volumSound", 1.0f);
    store.getString("DateOfExit");
    store.hasKey("1");
    store.setInt("coins", 5);
    store.setString("DateOfExit", "2026-12-27T14:05:09+01:00");
    store.deleteKey("volumSound");
    store.save();
    return 0;
}
