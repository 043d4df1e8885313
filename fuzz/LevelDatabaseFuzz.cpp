// Fuzz target: any bytes as the local copy and as the downloaded level database; the check, the repair, the
// reads and a star write must never crash, and a file the check passes holds a row for every level.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <SQLiteCpp/SQLiteCpp.h>

#include "FuzzFolder.h"
#include "core/Database.h"
#include "core/DatabaseFile.h"
#include "core/GameConstan.h"
#include "core/LevelQueries.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Folder folder;
    if (folder.path.empty()) return 0;
    plat::Log::setQuiet(true);
    plat::Paths::setDataPath(std::filesystem::path(GAME_SOURCE_DIR) / "content");
    plat::Paths::setPersistentDataPath(folder.path);
    plat::SettingsStore::resetCurrent();
    folder.empty();

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto downloaded = folder.path / "Level.db";
    if (!plat::Paths::writeFile(DatabaseFile::localPath(), bytes) || !plat::Paths::writeFile(downloaded, bytes)) return 0;
    plat::SettingsStore::current().setString(GameConstan::PATH_DATABASE, downloaded.string());
    DatabaseFile::forgetChecks();

    const bool fit = !DatabaseFile::problem(downloaded);
    LevelQueries& q = LevelQueries::shared();
    q.LoadInfoGameplay(1);
    q.LoadTimeCharacter(280);
    q.LoadFood(140);
    q.GetCurResult("1");
    Database::update_Star(1, 3);
    if (fit) {
        // A file that passed is what the game reads: every level is there, and nothing in it changed that.
        auto db = DatabaseFile::open();
        if (!db) __builtin_trap();
        if (DatabaseFile::problem(downloaded)) __builtin_trap();
    }
    return 0;
}
