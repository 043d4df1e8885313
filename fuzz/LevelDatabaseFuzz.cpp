// Fuzz target: any bytes as the local copy and as the downloaded level database; the check, the repair, the
// reads, a star write and the carry-over of the player's progress must never crash. A file the check passes holds
// a row for every level, and a carry-over leaves a fit file fit with no star lower than it was.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>

#include <SQLiteCpp/SQLiteCpp.h>

#include "FuzzFolder.h"
#include "core/Database.h"
#include "core/DatabaseFile.h"
#include "core/GameConstan.h"
#include "core/LevelQueries.h"
#include "core/ProgressCarry.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

namespace {

// The stars of a fit file, by level.
std::map<long long, long long> stars(const std::filesystem::path& file) {
    std::map<long long, long long> found;
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT LEVELS, STAR FROM GamePlay WHERE typeof(STAR) = 'integer' AND STAR BETWEEN 0 AND 3");
    while (q.executeStep()) found[q.getColumn(0).getInt64()] = q.getColumn(1).getInt64();
    return found;
}

// Carries from `from` into the fit file `into`: it must stay fit, and keep every star it had.
void carryKeepsFit(const std::filesystem::path& from, const std::filesystem::path& into) {
    const auto before = stars(into);
    if (!ProgressCarry::carry(from, into)) __builtin_trap();
    if (DatabaseFile::problem(into)) __builtin_trap();
    const auto after = stars(into);
    for (const auto& [level, star] : before) {
        auto it = after.find(level);
        if (it == after.end() || it->second < star) __builtin_trap();
    }
}

}  // namespace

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
    const auto fresh = folder.path / "Fresh.db";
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

    // The bytes as the copy in use, read defensively into the packed copy; and, when they pass the check, as the
    // new copy that takes the progress of a played one.
    const auto packed = plat::Paths::readFile(DatabaseFile::packedPath());
    if (!packed || !plat::Paths::writeFile(fresh, *packed)) return 0;
    if (!plat::Paths::writeFile(DatabaseFile::localPath(), bytes)) return 0;
    carryKeepsFit(DatabaseFile::localPath(), fresh);
    if (fit && plat::Paths::writeFile(downloaded, bytes)) carryKeepsFit(fresh, downloaded);
    return 0;
}
