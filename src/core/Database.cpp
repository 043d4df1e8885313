// The level database writers; each opens its own connection, binds every value and closes when done.
#include "core/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>
#include <functional>
#include <limits>
#include <string_view>

#include "core/DatabaseFile.h"
#include "core/GameConstan.h"
#include "platform/Log.h"

using plat::Log;

namespace {

// A mission writer's one statement on the rows its text selects.
bool missionUpdate(std::string_view logLine, std::string_view what, const std::string& sql,
                   const std::function<void(SQLite::Statement&)>& bind) {
    // Logged before the connection is opened, so the line appears even when nothing gets written.
    Log::info(logLine);
    // ConnectDB runs first. If it gives null, run() logs `what` and returns false without calling
    // the lambda, and an exception from the prepare, the bind or the exec also ends there as
    // false.
    return DatabaseFile::run(Database::ConnectDB(), what, [&](SQLite::Database& db) {
        SQLite::Statement q(db, sql);
        bind(q);
        // The text holds the ? marks, not the bound values. A statement that cannot be prepared
        // throws before this line.
        Log::info("what's Name Missios :" + sql + ":");
        q.exec();
    });
}

}  // namespace

std::shared_ptr<SQLite::Database> Database::ConnectDB() {
    // This names the local copy even when open() picks a downloaded one, so path does not tell
    // which file gets written.
    path = DatabaseFile::localPath().string();
    // Write access bypasses the connection readers share, so each call gets one of its own, which
    // closes when the last pointer to it goes.
    return DatabaseFile::open(DatabaseFile::Access::Write);
}

// A level without a row changes nothing and still gives true. The new count replaces the old one
// even when it is lower.
bool Database::update_Star(int level, int star) {
    Log::info("database upste star");
    return DatabaseFile::run(ConnectDB(), "update_Star", [&](SQLite::Database& db) {
        SQLite::Statement q(db, "UPDATE GamePlay SET STAR=? WHERE LEVELS=?");
        q.bind(1, star);
        q.bind(2, level);
        q.exec();
    });
}

bool Database::update_Star_unlockl(int level, int star) {
    Log::info("database upste star and unlock");
    return DatabaseFile::run(ConnectDB(), "update_Star_unlockl", [&](SQLite::Database& db) {
        // Stars and unlock stand or fall together: an exception before the commit rolls both back
        // as the transaction is destroyed.
        SQLite::Transaction transaction(db);
        SQLite::Statement stars(db, "UPDATE GamePlay SET STAR=? WHERE LEVELS=?");
        stars.bind(1, star);
        stars.bind(2, level);
        stars.exec();
        SQLite::Statement unlock(db, "UPDATE GamePlay SET UNLOCK=1 WHERE LEVELS=?");
        // The mark goes to the next level: finishing level 5 opens level 6. Widening before the
        // addition keeps the largest int from overflowing, and a next level without a row is no
        // error.
        unlock.bind(1, static_cast<std::int64_t>(level) + 1);
        unlock.exec();
        transaction.commit();
    });
}

// Opens the given level itself, whereas update_Star_unlockl opens the one after it.
bool Database::update_unlockl(int level) {
    Log::info("database upste unlock");
    return DatabaseFile::run(ConnectDB(), "update_unlockl", [&](SQLite::Database& db) {
        SQLite::Statement q(db, "UPDATE GamePlay SET UNLOCK=1 WHERE LEVELS=?");
        q.bind(1, level);
        q.exec();
    });
}

bool Database::ResetDatabase() {
    return DatabaseFile::run(ConnectDB(), "ResetDatabase", [&](SQLite::Database& db) {
        // One transaction: sixty updates commit together instead of one disk sync each.
        SQLite::Transaction transaction(db);
        SQLite::Statement first(db, "UPDATE GamePlay SET STAR=0,UNLOCK=1 WHERE LEVELS=?");
        SQLite::Statement other(db, "UPDATE GamePlay SET STAR=0 ,UNLOCK=0 WHERE LEVELS=?");
        for (int n = 1; n <= 60; ++n) {
            // Only level 1 takes the statement that leaves UNLOCK at 1; levels 2 to 60 take the
            // other, and rows above 60 are not touched.
            SQLite::Statement& q = n == 1 ? first : other;
            q.bind(1, n);
            q.exec();
            // A statement that has run must be reset before it can be bound and run for the next
            // level.
            q.reset();
        }
        transaction.commit();
    });
}

bool Database::update_isFinishMission(const std::string& name) {
    return missionUpdate("database upste isfinish mission", "update_isFinishMission",
                         "UPDATE MISSION SET IS_FINISH=1 WHERE CONTENT=?",
                         [&](SQLite::Statement& q) { q.bind(1, name); });
}

// Its first log line is the same as update_isFinishMission's; the SQL text logged next tells the
// two apart.
bool Database::update_isDoneMission(const std::string& name) {
    return missionUpdate("database upste isfinish mission", "update_isDoneMission",
                         "UPDATE MISSION SET IS_DONE=1 WHERE CONTENT=?",
                         [&](SQLite::Statement& q) { q.bind(1, name); });
}

bool Database::update_missionCurResult(std::int64_t num, const std::string& content) {
    const std::array<std::string_view, 7> kinds = {
        GameConstan::Mission_No1, GameConstan::Mission_No2, GameConstan::Mission_No3, GameConstan::Mission_No4,
        GameConstan::Mission_No5, GameConstan::Mission_No6, GameConstan::Mission_No7};
    // Paired with kinds by position, so a kind and its increment must keep the same index in both
    // arrays.
    const std::array<int, 7> increments = {GameConstan::_numberResultUpdate1, GameConstan::_numberResultUpdate2,
                                           GameConstan::_numberResultUpdate3, GameConstan::_numberResultUpdate4,
                                           GameConstan::_numberResultUpdate5, GameConstan::_numberResultUpdate6,
                                           GameConstan::_numberResultUpdate7};
    // Stays 0 when content equals none of the kinds, and num is then dropped.
    std::int64_t value = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (content != kinds[i]) continue;
        constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
        constexpr std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
        std::int64_t inc = increments[i];
        // The limit is tested before adding, because signed overflow is undefined. With an
        // increment of 3, num = top - 1 exceeds top - 3 and gives top, while num = 10 gives 13.
        value = (inc > 0 && num > top - inc) ? top : (inc < 0 && num < bottom - inc) ? bottom : num + inc;
    }
    return missionUpdate("database upste Vever mission", "update_missionCurResult",
                         "UPDATE MISSION SET CUR_RESULT=? WHERE CONTENT LIKE ?", [&](SQLite::Statement& q) {
                             q.bind(1, value);
                             // LIKE finds content anywhere in CONTENT, so one call can change
                             // several rows. A % or _ inside content acts as a wildcard, and empty
                             // content matches each row whose CONTENT is not null.
                             q.bind(2, "%" + content + "%");
                         });
}
