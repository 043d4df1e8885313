// Carrying the player's progress from one level database copy into another.
#include "core/ProgressCarry.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "core/DatabaseConnection.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;
using plat::Log;

namespace {

// The longest mission title or content taken from a copy; the shipped texts are a few dozen bytes.
constexpr std::size_t kMostTextBytes = 1024;

// A stored integer within [low, high]; nothing for any other value or type.
std::optional<std::int64_t> inRange(const SQLite::Column& c, std::int64_t low, std::int64_t high) {
    if (!c.isInteger()) return std::nullopt;
    std::int64_t v = c.getInt64();
    if (v < low || v > high) return std::nullopt;
    return v;
}

std::optional<std::string> shortText(const SQLite::Column& c) {
    if (!c.isText() || static_cast<std::size_t>(c.getBytes()) > kMostTextBytes) return std::nullopt;
    return c.getString();
}

// The higher of two optional values; a value of 0 (no star, locked, nothing done) carries nothing.
void raise(std::optional<std::int64_t>& kept, std::optional<std::int64_t> found) {
    if (found && *found > 0 && (!kept || *found > *kept)) kept = found;
}

struct LevelProgress {
    std::optional<std::int64_t> star, unlock;
};

struct MissionProgress {
    std::optional<std::int64_t> cur, finish, done;
};

using MissionKey = std::pair<std::string, std::string>;  // title, content

struct Progress {
    std::map<int, LevelProgress> levels;
    std::map<MissionKey, MissionProgress> missions;
};

constexpr std::int64_t kMostStars = 3;
constexpr std::int64_t kMostResult = std::numeric_limits<int>::max();

void readLevels(SQLite::Database& db, Progress& progress) {
    SQLite::Statement q(db, "SELECT STAR, UNLOCK FROM GamePlay WHERE LEVELS = ?");
    for (int n = 1; n <= DatabaseConnection::kLevelCount; ++n) {
        try {
            q.bind(1, n);
            LevelProgress found;
            while (q.executeStep()) {
                raise(found.star, inRange(q.getColumn(0), 0, kMostStars));
                raise(found.unlock, inRange(q.getColumn(1), 0, 1));
            }
            if (found.star || found.unlock) progress.levels[n] = found;
        } catch (const std::exception&) {
            // A row that does not read is left out; the next level is looked up on its own.
        }
        try {
            q.reset();
        } catch (const std::exception&) {
        }
    }
}

void readMissions(SQLite::Database& db, Progress& progress) {
    try {
        SQLite::Statement q(db, "SELECT TITLE, CONTENT, CUR_RESULT, IS_FINISH, IS_DONE FROM MISSION");
        while (q.executeStep()) {
            std::optional<std::string> title = shortText(q.getColumn(0));
            std::optional<std::string> content = shortText(q.getColumn(1));
            if (!title || !content) continue;
            MissionProgress found;
            raise(found.cur, inRange(q.getColumn(2), 0, kMostResult));
            raise(found.finish, inRange(q.getColumn(3), 0, 1));
            raise(found.done, inRange(q.getColumn(4), 0, 1));
            if (!found.cur && !found.finish && !found.done) continue;
            MissionProgress& m = progress.missions[{*title, *content}];
            raise(m.cur, found.cur);
            raise(m.finish, found.finish);
            raise(m.done, found.done);
        }
    } catch (const std::exception&) {
        // The rows read before the one that failed are kept.
    }
}

// What of the player's progress reads from a copy; nothing from one that does not open.
Progress readProgress(const fs::path& from) {
    Progress progress;
    if (!plat::Paths::fileExists(from)) return progress;
    try {
        auto db = DatabaseConnection::open(from, SQLite::OPEN_READONLY);
        readLevels(*db, progress);
        readMissions(*db, progress);
    } catch (const std::exception& e) {
        Log::warningf("the progress in {} cannot be read: {}", from.string(), e.what());
    }
    return progress;
}

// Each value of the new copy goes up to the carried one when it is lower, or not a value in range; a value the
// old copy did not give (NULL) leaves the new one.
constexpr const char* kRaiseLevel =
    "UPDATE GamePlay SET"
    " STAR = CASE WHEN ?1 IS NULL OR (typeof(STAR) = 'integer' AND STAR BETWEEN ?1 AND 3) THEN STAR ELSE ?1 END,"
    " UNLOCK = CASE WHEN ?2 IS NULL OR (typeof(UNLOCK) = 'integer' AND UNLOCK BETWEEN ?2 AND 1) THEN UNLOCK ELSE ?2"
    " END WHERE LEVELS = ?3";
constexpr const char* kRaiseMission =
    "UPDATE MISSION SET"
    " CUR_RESULT = CASE WHEN ?1 IS NULL OR (typeof(CUR_RESULT) = 'integer' AND CUR_RESULT BETWEEN ?1 AND 2147483647)"
    " THEN CUR_RESULT ELSE ?1 END,"
    " IS_FINISH = CASE WHEN ?2 IS NULL OR (typeof(IS_FINISH) = 'integer' AND IS_FINISH BETWEEN ?2 AND 1)"
    " THEN IS_FINISH ELSE ?2 END,"
    " IS_DONE = CASE WHEN ?3 IS NULL OR (typeof(IS_DONE) = 'integer' AND IS_DONE BETWEEN ?3 AND 1)"
    " THEN IS_DONE ELSE ?3 END"
    " WHERE TITLE = ?4 AND CONTENT = ?5";

void bindOptional(SQLite::Statement& q, int index, const std::optional<std::int64_t>& v) {
    if (v) q.bind(index, *v);
    else q.bind(index);
}

ProgressCarry::Counts write(SQLite::Database& db, const Progress& progress) {
    ProgressCarry::Counts counts;
    SQLite::Transaction transaction(db);
    SQLite::Statement level(db, kRaiseLevel);
    for (const auto& [n, found] : progress.levels) {
        bindOptional(level, 1, found.star);
        bindOptional(level, 2, found.unlock);
        level.bind(3, n);
        if (level.exec() > 0) ++counts.levels;
        level.reset();
    }
    SQLite::Statement mission(db, kRaiseMission);
    for (const auto& [key, found] : progress.missions) {
        bindOptional(mission, 1, found.cur);
        bindOptional(mission, 2, found.finish);
        bindOptional(mission, 3, found.done);
        mission.bind(4, key.first);
        mission.bind(5, key.second);
        if (mission.exec() > 0) ++counts.missions;
        mission.reset();
    }
    transaction.commit();
    return counts;
}

}  // namespace

std::optional<ProgressCarry::Counts> ProgressCarry::carry(const fs::path& from, const fs::path& into) {
    const Progress progress = readProgress(from);
    try {
        auto db = DatabaseConnection::open(into, SQLite::OPEN_READWRITE);
        const Counts counts = write(*db, progress);
        Log::infof("carried the progress of {} levels and {} missions from {} into {}", counts.levels,
                   counts.missions, from.string(), into.string());
        return counts;
    } catch (const std::exception& e) {
        Log::errorf("cannot carry the progress from {} into {}: {}", from.string(), into.string(), e.what());
        return std::nullopt;
    }
}
