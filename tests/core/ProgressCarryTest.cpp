// The player's progress survives every replacement of the level database: a download taking over from the copy in
// use, the packed copy taking over from a failing local copy, a failure on the way and a kill in the middle.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <tuple>

#include "CoreHarness.h"
#include "core/Database.h"
#include "core/DatabaseFile.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "platform/FaultyVfs.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "support/KilledChild.h"

namespace {

namespace fs = std::filesystem;

// One marker per copy, handed to writeLevelDatabase and read back by marker(). A download that was
// adopted shows 33, a local copy replaced by the packed one shows 11, and 22 would mean the old
// local copy is still being read.
constexpr int kPacked = 11, kLocal = 22, kDownloaded = 33;
constexpr int kNone = -1;  // no row to read

// The missions as a fresh copy has them: nothing done, nothing claimed.
const std::vector<std::string> kFreshSql = {
    "UPDATE GamePlay SET STAR = 0, UNLOCK = (LEVELS = 1)",
    "INSERT INTO MISSION VALUES ('Serve them', 'SERVE 10 customers', 100, 0, 0, 10, 0, 0)",
    "INSERT INTO MISSION VALUES ('Tips', 'TIPS 500 coins', 50, 1, 0, 500, 0, 0)",
    "INSERT INTO MISSION VALUES ('It''s a throw', 'THROW 5 dishes', 20, 0, 0, 5, 0, 0)",
};

// What the player has won: 14 stars on levels 1 to 6, levels 1 to 7 open, two missions claimed.
const std::vector<std::string> kPlayedSql = {
    "UPDATE GamePlay SET STAR = CASE LEVELS WHEN 1 THEN 3 WHEN 2 THEN 3 WHEN 3 THEN 2 WHEN 4 THEN 3 WHEN 5 THEN 1"
    " WHEN 6 THEN 2 ELSE 0 END, UNLOCK = (LEVELS <= 7)",
    "UPDATE MISSION SET CUR_RESULT = 10, IS_FINISH = 1, IS_DONE = 1 WHERE TITLE = 'Serve them'",
    "UPDATE MISSION SET CUR_RESULT = 120 WHERE TITLE = 'Tips'",
    "UPDATE MISSION SET CUR_RESULT = 5, IS_FINISH = 1 WHERE TITLE = 'It''s a throw'",
};

// The progress as the game reads it: stars through the level query, mission progress through the mission query,
// unlocks and claims through the open procedure's connection.
struct Progress {
    // A level without a row still has an entry, {kNone, kNone}, while a mission without a row has
    // no entry. The comparison therefore also notices rows that appear or vanish.
    std::map<int, std::pair<int, int>> levels;                // level: stars, unlock
    std::map<std::string, std::tuple<int, int, int>> missions;  // content: progress, claimed, done
    bool operator==(const Progress&) const = default;
};

// Lets gtest print both sides of a failed comparison in readable form: level 3 with two stars and
// open prints as " L3=2/1".
std::ostream& operator<<(std::ostream& out, const Progress& p) {
    for (const auto& [n, v] : p.levels) out << " L" << n << "=" << v.first << "/" << v.second;
    for (const auto& [c, v] : p.missions)
        out << " [" << c << "]=" << std::get<0>(v) << "/" << std::get<1>(v) << "/" << std::get<2>(v);
    return out;
}

// Levels 1 to 7 are the open ones and 8 is the first closed one. Level 140 is the unplayed row
// that the damage cases hit, and 281 and 282 lie past the 280 levels of the usual copies.
const std::vector<int> kLevelsSeen = {1, 2, 3, 4, 5, 6, 7, 8, 140, 281, 282};
// The last two contents exist only in the case that inserts them: "LOSE 3 times" into the copy in
// use, "COINS 1000" into the download.
const std::vector<std::string> kMissionsSeen = {"SERVE 10 customers", "TIPS 500 coins", "THROW 5 dishes",
                                                "LOSE 3 times", "COINS 1000"};

// kNone means that no row matched. A row whose column is NULL reads as 0, since SQLite converts
// NULL to 0 for an integer read.
int valueOf(SQLite::Database& db, const std::string& sql, const std::function<void(SQLite::Statement&)>& bind) {
    SQLite::Statement q(db, sql);
    bind(q);
    return q.executeStep() ? q.getColumn(0).getInt() : kNone;
}

// If the database cannot be opened, the result is empty and so differs from played(), which makes
// the caller's comparison fail. When the local copy has just been damaged, the replacement and its
// carry-over happen during this call.
Progress seen() {
    Progress p;
    LevelQueries& queries = LevelQueries::shared();
    auto db = DatabaseFile::open();
    if (!db) return p;
    for (int n : kLevelsSeen) {
        // The level query answers through this global. The reset keeps the stars of the level
        // before from passing as those of a level that has no row.
        GameSetting::STAR = kNone;
        queries.LoadInfoGameplay(n);
        p.levels[n] = {GameSetting::STAR, valueOf(*db, "SELECT UNLOCK FROM GamePlay WHERE LEVELS = ?",
                                                  [&](SQLite::Statement& q) { q.bind(1, n); })};
    }
    for (const std::string& content : kMissionsSeen) {
        // A column name cannot be a bound parameter, so it is spliced into the SQL; the content is
        // bound.
        auto flag = [&](const char* column) {
            return valueOf(*db, std::string("SELECT ") + column + " FROM MISSION WHERE CONTENT = ?",
                           [&](SQLite::Statement& q) { q.bind(1, content); });
        };
        // Selecting the constant 1 tests whether the row exists, whatever its columns hold, so a
        // mission with zero progress is still recorded.
        if (flag("1") == kNone) continue;
        queries.CurResultNumber = kNone;
        p.missions[content] = {queries.GetCurResult(content), flag("IS_FINISH"), flag("IS_DONE")};
    }
    return p;
}

// The progress of kPlayedSql, as seen().
Progress played() {
    Progress p;
    // Indexed by n - 1. Level 7 is open without stars and level 8 is closed without stars, so the
    // pair shows that an unlock is carried on its own: {0, 1} against {0, 0}.
    const int stars[] = {3, 3, 2, 3, 1, 2, 0, 0};
    for (int n = 1; n <= 8; ++n) p.levels[n] = {stars[n - 1], n <= 7 ? 1 : 0};
    p.levels[140] = {0, 0};
    p.levels[281] = p.levels[282] = {kNone, kNone};
    p.missions["SERVE 10 customers"] = {10, 1, 1};
    p.missions["TIPS 500 coins"] = {120, 0, 0};
    p.missions["THROW 5 dishes"] = {5, 1, 0};
    return p;
}

// The order counts when the lists run as SQL: the missions must be inserted before kPlayedSql
// updates them, and a case's own statements come last so that they override both. The first list
// is taken by value, so the shared constants stay as they are.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The SQLite file header holds the page size at offset 16, high byte first: 0x10 0x00 gives 16 *
// 256 + 0 = 4096. Without the casts a byte such as 0x80 would turn negative where char is signed.
// The string must hold at least 18 bytes.
int pageSize(const std::string& bytes) {
    return (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
}

// The local copy with one page overwritten by garbage: the last page whose loss SQLite notices while the
// progress of levels 1 to 8 and of the missions still reads (the rest of the file may be anywhere).
void garblePageSparingProgress(const fs::path& file, const fs::path& scratch) {
    const std::string bytes = test::readBytes(file);
    const int size = pageSize(bytes);
    // Joins the values into one string to compare before and after. A read that meets a malformed
    // page throws, which the loop below takes as a page to pass over.
    const auto progressOf = [](const fs::path& f) {
        SQLite::Database db(f.string(), SQLite::OPEN_READONLY);
        std::string all;
        SQLite::Statement levels(db, "SELECT STAR, UNLOCK FROM GamePlay WHERE LEVELS BETWEEN 1 AND 8 ORDER BY LEVELS");
        while (levels.executeStep()) all += levels.getColumn(0).getString() + levels.getColumn(1).getString();
        SQLite::Statement missions(db, "SELECT * FROM MISSION");
        while (missions.executeStep())
            for (int i = 0; i < missions.getColumnCount(); ++i) all += missions.getColumn(i).getString() + ",";
        return all;
    };
    const std::string intact = progressOf(file);
    // Pages count from 0 here, so a file of 20 pages is tried from 19 down to 1. Page 0 is left
    // out because it holds the file header and the start of the schema, without which nothing
    // could be read.
    for (int page = static_cast<int>(bytes.size()) / size - 1; page >= 1; --page) {
        // Starts from the undamaged bytes on every try, so the result has exactly one bad page.
        std::string damaged = bytes;
        std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>(page) * size, size, 'Z');
        ASSERT_TRUE(plat::Paths::writeFile(scratch, damaged));
        try {
            SQLite::Database db(scratch.string(), SQLite::OPEN_READONLY);
            // Two conditions must hold: quick_check has to report the damage, and the progress has
            // to read exactly as before. A page whose loss goes unnoticed would leave no reason to
            // replace the copy.
            if (db.execAndGet("PRAGMA quick_check").getString() == "ok" || progressOf(scratch) != intact) continue;
        } catch (const std::exception&) {
            continue;
        }
        fs::remove(scratch);
        // The real file is written once a suitable page is known; until then the tries go to the
        // scratch file.
        ASSERT_TRUE(plat::Paths::writeFile(file, damaged));
        return;
    }
    FAIL() << "no page to garble";
}

// Holds the steps that the tests combine: playedInstall() lays out the copies, download() or
// damageLocal() gives a reason for a replacement, relaunch() drops what memory holds, and seen(),
// marker() and carryLines() then tell what came of it.
class ProgressCarryTest : public test::CoreHarness {
public:  // the case tables' steps use these
    fs::path packed() const { return contentDir() / "Skilloro5.db"; }
    fs::path local() const { return dataDir() / "Skilloro5.db"; }
    fs::path incoming() const { return dataDir() / "Downloads" / "incoming" / "Level.db"; }
    fs::path target() const { return dataDir() / "Downloads" / "Level.db"; }
    fs::path scratch() const { return dataDir() / "scratch.db"; }

    // A fresh install that was played: packed and local copies, the local one with the player's progress.
    void playedInstall(const std::vector<std::string>& localSql = {}) {
        relaunch();
        // Runs once per case, so the leftovers of the case before must go: downloads, copies set
        // aside, the old local copy. Names starting with "settings.db" are spared, and the store
        // is emptied through deleteAll() and save() instead, which also drops the path of an
        // earlier download.
        for (const auto& e : fs::directory_iterator(dataDir()))
            if (e.path().filename().string().rfind("settings.db", 0) != 0) fs::remove_all(e.path());
        fs::create_directories(incoming().parent_path());
        store().deleteAll();
        ASSERT_TRUE(store().save());
        DatabaseFile::forgetChecks();
        test::writeLevelDatabase(packed(), kPacked, 280, kFreshSql);
        test::writeLevelDatabase(local(), kLocal, 280, joined(joined(kFreshSql, kPlayedSql), localSql));
    }
    // What the start-up does with a checked download: the carry-over and the move, then the key.
    bool download(const std::vector<std::string>& sql = {}) {
        test::writeLevelDatabase(incoming(), kDownloaded, 280, joined(kFreshSql, sql));
        // An EXPECT, because gtest's ASSERT macros can only be used in functions returning void.
        // It makes sure that a later refusal is not down to a download that was bad from the
        // start.
        EXPECT_EQ(DatabaseFile::problem(incoming()), std::nullopt);
        // The key is set after the move has succeeded. After a failed carry-over the settings
        // therefore do not name a file that is not there.
        if (!DatabaseFile::adoptDownload(incoming(), target())) return false;
        store().setString(GameConstan::PATH_DATABASE, target().string());
        return store().save();
    }
    // The next launch: nothing kept in memory but what the files hold.
    void relaunch() {
        plat::SettingsStore::setCurrent(reopenedStore());
        DatabaseFile::forgetChecks();
    }
    // Reads the customer count of level 1, where the marker shows. The reset makes a failed query
    // give kNone instead of the marker of an earlier read.
    int marker() {
        GameSetting::CUS_NUM = kNone;
        LevelQueries::shared().LoadInfoGameplay(1);
        return GameSetting::CUS_NUM;
    }
    // Counts since the last clearCapture(), so a test has to clear the log before the step it
    // wants to count.
    int carryLines() const {
        return static_cast<int>(std::count_if(plat::Log::captured().begin(), plat::Log::captured().end(),
                                              [](const plat::LogLine& l) {
                                                  return l.text.find("carried the progress of") != std::string::npos;
                                              }));
    }
    // Goes around the game's own code and leaves a well-formed SQLite file, so the loss can be
    // noticed from the rows alone. The connection closes on return, before the game opens the
    // file.
    void damageLocal(const std::string& sql) {
        SQLite::Database db(local().string(), SQLite::OPEN_READWRITE);
        db.exec(sql);
    }
};

TEST_F(ProgressCarryTest, EveryReplacementKeepsThePlayersProgress) {
    struct Case {
        const char* what;
        std::function<void(ProgressCarryTest&)> replace;
        int markerRead;
        const char* carriedLine;  // the log line's counts
        // Turns played() into what this case should read, so a case states just its differences.
        std::function<void(Progress&)> expect;
    };
    const auto same = [](Progress&) {};
    const Case cases[] = {
        {"a download with the same content",
         [](ProgressCarryTest& t) {
             t.playedInstall();
             ASSERT_TRUE(t.download());
         },
         kDownloaded, "7 levels and 3 missions", same},
        {"a download with one level and one mission more and one less",
         [](ProgressCarryTest& t) {
             // Level 281 and this mission have no counterpart in the download, so they are dropped
             // and not added to it. That is why 281 stays at kNone and the log still counts 7
             // levels.
             t.playedInstall({"INSERT INTO GamePlay (LEVELS, CUSTOMER_COUNT, STAR, UNLOCK) VALUES (281, 22, 3, 1)",
                              "INSERT INTO MISSION VALUES ('Old one', 'LOSE 3 times', 0, 0, 3, 3, 1, 1)"});
             // The other direction: 282 and "COINS 1000" exist in the download alone and keep its
             // values. Without its Tips row, two missions are left to carry.
             ASSERT_TRUE(t.download({"INSERT INTO GamePlay (LEVELS, CUSTOMER_COUNT, STAR, UNLOCK) VALUES (282, 33, 0, 0)",
                                     "DELETE FROM MISSION WHERE TITLE = 'Tips'",
                                     "INSERT INTO MISSION VALUES ('New one', 'COINS 1000', 0, 0, 0, 1000, 0, 0)"}));
         },
         kDownloaded, "7 levels and 2 missions",
         [](Progress& p) {
             p.levels[282] = {0, 0};
             p.missions.erase("TIPS 500 coins");
             p.missions["COINS 1000"] = {0, 0, 0};
         }},
        {"a download whose progress differs: each value the higher one",
         [](ProgressCarryTest& t) {
             t.playedInstall();
             // The values are merged one by one, not row by row. Tips has 120 and not done in the
             // copy in use, 300 and done in the download, which gives 300, unclaimed, done; level
             // 5 gets the higher of 1 and 3 stars.
             ASSERT_TRUE(t.download({"UPDATE GamePlay SET STAR = 3 WHERE LEVELS = 5",
                                     "UPDATE GamePlay SET UNLOCK = 1 WHERE LEVELS = 8",
                                     "UPDATE MISSION SET CUR_RESULT = 300, IS_DONE = 1 WHERE TITLE = 'Tips'"}));
         },
         kDownloaded, "7 levels and 3 missions",
         [](Progress& p) {
             p.levels[5].first = 3;
             p.levels[8].second = 1;
             p.missions["TIPS 500 coins"] = {300, 0, 1};
         }},
        {"a copy in use with values out of range: the download keeps its own",
         [](ProgressCarryTest& t) {
             // Each bad value is refused alone and the rest of its row is carried: level 2 loses
             // its stars but stays open, and "Serve them" stays done. The text '3 stars' matters
             // because a plain integer read would turn it into 3, a valid count.
             t.playedInstall({"UPDATE GamePlay SET STAR = 7 WHERE LEVELS = 1",
                              "UPDATE GamePlay SET STAR = '3 stars' WHERE LEVELS = 2",
                              "UPDATE GamePlay SET UNLOCK = -1 WHERE LEVELS = 3",
                              "UPDATE MISSION SET CUR_RESULT = -5, IS_FINISH = 2 WHERE TITLE = 'Serve them'"});
             ASSERT_TRUE(t.download());
         },
         kDownloaded, "7 levels and 3 missions",
         [](Progress& p) {
             p.levels[1].first = 0;
             p.levels[2].first = 0;
             p.levels[3].second = 0;
             p.missions["SERVE 10 customers"] = {0, 0, 1};
         }},
        {"a second download over the first, after stars won on it",
         [](ProgressCarryTest& t) {
             t.playedInstall();
             ASSERT_TRUE(t.download());
             // These wins are stored in the first download, not in the local copy, so the second
             // carry-over has to take the copy in use as its source. Three stars on level 7 also
             // open level 8.
             ASSERT_TRUE(Database::update_Star_unlockl(7, 3));
             ASSERT_TRUE(Database::update_isFinishMission("TIPS 500 coins"));
             t.relaunch();
             ASSERT_TRUE(t.download());
         },
         kDownloaded, "7 levels and 3 missions",
         [](Progress& p) {
             p.levels[7].first = 3;
             p.levels[8].second = 1;
             std::get<1>(p.missions["TIPS 500 coins"]) = 1;
         }},
        {"a local copy with a row missing",
         [](ProgressCarryTest& t) {
             t.playedInstall();
             t.damageLocal("DELETE FROM GamePlay WHERE LEVELS = 140");
         },
         kPacked, "7 levels and 3 missions", same},
        {"a local copy with a NULL row",
         [](ProgressCarryTest& t) {
             t.playedInstall();
             // The number of rows stays the same here, so counting them would not show this
             // damage.
             t.damageLocal("UPDATE GamePlay SET LEVELS = NULL, STAR = NULL, UNLOCK = NULL WHERE LEVELS = 140");
         },
         kPacked, "7 levels and 3 missions", same},
        {"a local copy with a NULL row of a played level: that level starts anew",
         [](ProgressCarryTest& t) {
             t.playedInstall();
             // With its number gone, nothing ties the row to level 3 any more. The other six open
             // levels are still carried.
             t.damageLocal("UPDATE GamePlay SET LEVELS = NULL, STAR = NULL, UNLOCK = NULL WHERE LEVELS = 3");
         },
         kPacked, "6 levels and 3 missions", [](Progress& p) { p.levels[3] = {0, 0}; }},
        {"a local copy with a page of garbage",
         [](ProgressCarryTest& t) {
             t.playedInstall();
             garblePageSparingProgress(t.local(), t.scratch());
         },
         kPacked, "7 levels and 3 missions", same},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::Log::clearCapture();
        c.replace(*this);
        // A failed ASSERT inside a step or a helper leaves just that function, so the test has to
        // look for it here before going on.
        if (HasFatalFailure()) return;
        relaunch();
        Progress expected = played();
        c.expect(expected);
        // For the damaged local copies nothing has been replaced yet: this read sets it off. The
        // log checks must therefore come after it.
        EXPECT_EQ(seen(), expected);
        EXPECT_EQ(marker(), c.markerRead) << "the new copy is the one read";
        // The case with two downloads is picked out by the words "second download" in its name, so
        // renaming it changes the expected count.
        EXPECT_EQ(carryLines(), std::string(c.what).find("second download") != std::string::npos ? 2 : 1);
        EXPECT_TRUE(plat::Log::contains(std::string("carried the progress of ") + c.carriedLine));
    }
}

// The carry-over runs once per replacement, and the replaced local copies kept aside are the latest three.
TEST_F(ProgressCarryTest, OneLogLinePerCarryOverAndTheLatestThreeFailingCopiesKept) {
    playedInstall();
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        // Works on the copy made in the round before, in which level 140 is back from the packed
        // copy. If it were not, this would delete nothing and the round would see no carry-over.
        damageLocal("DELETE FROM GamePlay WHERE LEVELS = 140");
        // The copy was checked in an earlier round; without this the new damage could go by on
        // that result.
        DatabaseFile::forgetChecks();
        plat::Log::clearCapture();
        EXPECT_EQ(seen(), played());
        EXPECT_EQ(carryLines(), 1);
        EXPECT_TRUE(plat::Log::contains("carried the progress of 7 levels and 3 missions from " + local().string()));
    }
    std::vector<std::string> aside;
    for (const auto& e : fs::directory_iterator(dataDir()))
        if (e.path().filename().string().find(".damaged-") != std::string::npos)
            aside.push_back(e.path().filename().string());
    // Directory order is unspecified. Sorting as text gives the order of the numbers while they
    // have a single digit.
    std::sort(aside.begin(), aside.end());
    // Five rounds number their copies 1 to 5, and the oldest two are gone. The numbers go on
    // rising and are not reused.
    EXPECT_EQ(aside, (std::vector<std::string>{"Skilloro5.db.damaged-3", "Skilloro5.db.damaged-4",
                                               "Skilloro5.db.damaged-5"}));
    EXPECT_FALSE(fs::exists(local().string() + ".fresh"));
}

// A carry-over that cannot write leaves the copy in use as it was: the download is not used, or the failing local
// copy stays in place (and is tried again at the next launch).
TEST_F(ProgressCarryTest, AFailedCarryOverLeavesTheCopyInUseAsItWas) {
    test::FaultyVfs::install();
    struct Case {
        const char* what;
        bool damaged;                                     // the local copy fails its check
        std::function<bool(ProgressCarryTest&)> replace;  // whether the replacement reported success
    };
    const Case cases[] = {
        {"download", false, [](ProgressCarryTest& t) { return t.download(); }},
        {"failing local copy", true, [](ProgressCarryTest&) { return DatabaseFile::ensureLocalCopy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playedInstall();
        if (c.damaged) damageLocal("DELETE FROM GamePlay WHERE LEVELS = 140");
        // Comparing bytes is stricter than comparing progress: it also shows a write that happens
        // to leave the values the same.
        const std::string before = test::readBytes(local());
        plat::Log::clearCapture();
        // Switched on after the install and the damage are in place, so those are written through
        // the normal file layer.
        DatabaseFile::setFileLayer(test::FaultyVfs::kName);
        test::FaultyVfs::arm(1, true);
        const bool replaced = c.replace(*this);
        const bool fired = test::FaultyVfs::fired();
        test::FaultyVfs::disarm();
        DatabaseFile::setFileLayer({});
        // Without this, a replacement refused for some other reason would pass as a failed write.
        EXPECT_TRUE(fired);
        EXPECT_FALSE(replaced);
        EXPECT_TRUE(plat::Log::contains("cannot carry the progress from " + local().string()));
        EXPECT_EQ(test::readBytes(local()), before);
        EXPECT_FALSE(fs::exists(target()));
        EXPECT_FALSE(store().hasKey(GameConstan::PATH_DATABASE));
        // Puts back the row deleted above, so the local copy has its full set of levels again when
        // it is read after the relaunch.
        if (c.damaged) damageLocal("INSERT INTO GamePlay (LEVELS) VALUES (140)");
        relaunch();
        EXPECT_EQ(seen(), played());
    }
}

// A child process replaces the database again and again, carrying the progress each time, and is killed at a
// random moment; the next launch finds the progress whole, in whichever copy the kill left in use.
TEST_F(ProgressCarryTest, AKillDuringAReplacementLosesNoProgress) {
    // Built once and kept as bytes, so the child merely writes a file for each replacement and
    // spends more of its time in the step under test.
    test::writeLevelDatabase(saveDir() / "fresh.db", kDownloaded, 280, kFreshSql);
    const std::string fresh = test::readBytes(saveDir() / "fresh.db");
    struct Case {
        const char* what;
        std::function<void(ProgressCarryTest&, const std::string&)> replaceOnce;
    };
    const Case cases[] = {
        {"downloads", [](ProgressCarryTest& t, const std::string& fresh) {
             // The child leaves with _exit, without running the destructors and exit handlers of
             // the test program it was copied from. The parent reports it through its check of the
             // child's result.
             if (!plat::Paths::writeFile(t.incoming(), fresh) || !DatabaseFile::adoptDownload(t.incoming(), t.target()))
                 _exit(1);
             // A kill between the move and this save leaves the new file in place while the
             // settings still hold what they held before. The progress must be whole in that state
             // too.
             plat::SettingsStore::current().setString(GameConstan::PATH_DATABASE, t.target().string());
             if (!plat::SettingsStore::current().save()) _exit(1);
         }},
        {"failing local copies", [](ProgressCarryTest& t, const std::string&) {
             // A kill can also fall right after this line. The damaged copy is then what the
             // parent finds, and its own read has to do the replacement.
             t.damageLocal("DELETE FROM GamePlay WHERE LEVELS = 140");
             DatabaseFile::forgetChecks();
             if (!DatabaseFile::ensureLocalCopy()) _exit(1);
         }},
    };
    // A fixed seed draws the same delays on every run of one build, though where the kill lands
    // still depends on the scheduler.
    std::mt19937 random(26);
    for (const Case& c : cases) {
        // Once per case and not per round, so each round starts from whatever the kill before it
        // left behind.
        playedInstall();
        ASSERT_TRUE(store().save());
        for (int round = 0; round < 15; ++round) {
            SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
            const int last = test::KilledChild::run(
                [&] {
                    // The child opens its own settings and forgets past checks, so that it does
                    // not work with state taken over from the parent.
                    plat::SettingsStore::setCurrent(reopenedStore());
                    DatabaseFile::forgetChecks();
                },
                [&] {
                    c.replaceOnce(*this, fresh);
                    return 1;
                },
                std::uniform_int_distribution<int>(0, 3)(random),
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 8000)(random)));
            ASSERT_GE(last, 0) << "the child stopped by itself";

            relaunch();
            // An ASSERT, because the next round builds on this state and would report the same
            // loss again.
            ASSERT_EQ(seen(), played());
        }
    }
}

}  // namespace
