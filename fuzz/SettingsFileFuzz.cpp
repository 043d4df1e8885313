// Fuzz target: any bytes as the settings file; opening, reading and saving must never crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "FuzzFolder.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

namespace fs = std::filesystem;

// Writes the input as a settings file, opens a store on it, then reads, changes, deletes and
// saves. The folder is static, so one serves the whole process, and an input that cannot be set up
// is skipped with 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Folder folder;
    if (folder.path.empty()) return 0;
    plat::Log::setQuiet(true);
    // Emptied first, so nothing an earlier input's save left behind affects this one.
    folder.empty();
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
