// The level database writers: stars, unlock marks, the developer reset, mission marks by bound text.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>

#include "CoreHarness.h"
#include "core/Database.h"
#include "core/DatabaseFile.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "platform/FaultyVfs.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;

// Calls the Database writers and then reads the rows back from the local copy in the data folder,
// through a connection of its own. Set-up starts every level at three stars and unlocked, so a
// cleared row stands out, and adds missions of which two share their content. The writers make the
// local copy on first use, so a test has to write before it reads. The last tests make writes
// fail, through a lock, an absent file or an injected fault, and check both the log and the rows
// that remain.
class DatabaseTest : public test::CoreHarness {
protected:
    void SetUp() override {
        test::writeLevelDatabase(contentDir() / "Skilloro5.db", 11, 280,
                                 {"UPDATE GamePlay SET STAR=3, UNLOCK=1",
                                  "INSERT INTO MISSION VALUES ('T1', 'Chef''s choice', 100, 2, 1, 1, 0, 0)",
                                  "INSERT INTO MISSION VALUES ('T2', 'Plain text', 100, 2, 1, 1, 0, 0)",
                                  "INSERT INTO MISSION VALUES ('T3', 'SERVE 10 customers', 0, 0, 0, 10, 0, 0)",
                                  "INSERT INTO MISSION VALUES ('T4', 'Chef''s choice', 50, 0, 1, 1, 0, 0)"});
    }
    // Reads the local copy the writers wrote to.
    int value(const std::string& sql) {
        // Opened read-only for one query and closed on return, so it holds no lock against the
        // next write. It does not create a file either: with no local copy it throws.
        SQLite::Database db((dataDir() / "Skilloro5.db").string(), SQLite::OPEN_READONLY);
        return db.execAndGet(sql).getInt();
    }
    int level(const char* column, int n) {
        return value(std::string("SELECT ") + column + " FROM GamePlay WHERE LEVELS=" + std::to_string(n));
    }
    // Looks up by title because titles are unique here, while T1 and T4 have the same content.
    int mission(const char* column, const char* title) {
        return value(std::string("SELECT ") + column + " FROM MISSION WHERE TITLE='" + title + "'");
    }
};

TEST_F(DatabaseTest, ResetClearsLevelsOneToSixtyAndReopensLevelOne) {
    ASSERT_TRUE(Database::ResetDatabase());
    EXPECT_EQ(level("STAR", 1), 0);
    EXPECT_EQ(level("UNLOCK", 1), 1);
    for (int n : {2, 30, 60}) {
        EXPECT_EQ(level("STAR", n), 0) << n;
        EXPECT_EQ(level("UNLOCK", n), 0) << n;
    }
    for (int n : {61, 280}) {
        EXPECT_EQ(level("STAR", n), 3) << n;
        EXPECT_EQ(level("UNLOCK", n), 1) << n;
    }
    // All 280 levels started with three stars, so exactly 60 zeros means that no level past 60 was
    // cleared.
    EXPECT_EQ(value("SELECT COUNT(*) FROM GamePlay WHERE STAR=0"), 60);
    EXPECT_EQ(Database::path, (dataDir() / "Skilloro5.db").string());
}

TEST_F(DatabaseTest, StarAndUnlockWritersTouchOnlyTheirLevels) {
    // Levels 1 to 60 are now at zero stars and, but for level 1, locked, so each mark found below
    // comes from the calls that follow.
    ASSERT_TRUE(Database::ResetDatabase());
    EXPECT_TRUE(Database::update_Star(5, 2));
    // Gives the star to level 7 but unlocks level 8, the next one. Level 7 keeps its own lock
    // mark, as the checks show.
    EXPECT_TRUE(Database::update_Star_unlockl(7, 1));
    EXPECT_TRUE(Database::update_unlockl(20));
    EXPECT_EQ(level("STAR", 5), 2);
    EXPECT_EQ(level("UNLOCK", 5), 0);
    EXPECT_EQ(level("STAR", 7), 1);
    EXPECT_EQ(level("UNLOCK", 8), 1);
    EXPECT_EQ(level("UNLOCK", 7), 0);
    EXPECT_EQ(level("UNLOCK", 20), 1);
    // Levels 5 and 7 alone: a star written to a further level in the range would raise the count.
    EXPECT_EQ(value("SELECT COUNT(*) FROM GamePlay WHERE LEVELS<=60 AND STAR>0"), 2);
    EXPECT_TRUE(plat::Log::contains("database upste star and unlock"));
    EXPECT_TRUE(plat::Log::contains("database upste unlock"));
}

TEST_F(DatabaseTest, MissionWritersMatchTheirTextExactlyApostrophesIncluded) {
    struct Case {
        const char* text;
        int finishedRows;
    };
    // Finished marks are not cleared between cases, so the counts add up. The texts that must
    // match nothing come first and the one that marks two rows comes last.
    const Case cases[] = {
        {"x' OR '1'='1", 0},  // text that would change a spliced statement
        {"Plain text\"; DROP TABLE MISSION; --", 0},
        {"chef's choice", 0},  // equality is exact
        {"Chef's choice", 2},  // both rows with that content
    };
    for (const Case& c : cases) {
        // True even when no row matches: finding nothing to mark is not a failure.
        ASSERT_TRUE(Database::update_isFinishMission(c.text)) << c.text;
        EXPECT_EQ(value("SELECT COUNT(*) FROM MISSION WHERE IS_FINISH=1"), c.finishedRows) << c.text;
    }
    EXPECT_EQ(mission("IS_FINISH", "T2"), 0);
    EXPECT_TRUE(plat::Log::contains("what's Name Missios :UPDATE MISSION SET IS_FINISH=1 WHERE CONTENT=?:"));
    EXPECT_TRUE(plat::Log::contains("database upste isfinish mission"));

    ASSERT_TRUE(Database::update_isDoneMission("Plain text"));
    EXPECT_EQ(mission("IS_DONE", "T2"), 1);
    EXPECT_EQ(mission("IS_DONE", "T1"), 0);
}

TEST_F(DatabaseTest, ProgressWriterAddsTheKindsIncrementOrWritesZero) {
    // The increment for this kind of mission: the result passed in is 5, so the row ends at 5 + 2
    // = 7.
    GameConstan::_numberResultUpdate1 = 2;
    ASSERT_TRUE(Database::update_missionCurResult(5, "SERVE"));
    EXPECT_EQ(mission("CUR_RESULT", "T3"), 7);
    EXPECT_EQ(mission("CUR_RESULT", "T1"), 1);
    // Unlike the finish and done writers, this one needs only part of the content: "Chef's"
    // reaches T1 and T4, and leaves T2 at 1.
    ASSERT_TRUE(Database::update_missionCurResult(5, "Chef's"));
    EXPECT_EQ(mission("CUR_RESULT", "T1"), 0) << "not a mission kind: 0";
    EXPECT_EQ(mission("CUR_RESULT", "T4"), 0);
    EXPECT_EQ(mission("CUR_RESULT", "T2"), 1);
    EXPECT_TRUE(plat::Log::contains("database upste Vever mission"));
    // The increment is static, so it is put back to zero for the tests that follow.
    GameConstan::_numberResultUpdate1 = 0;
}

TEST_F(DatabaseTest, AFailingStatementEndsTheWorkWithALogLineInsteadOfACrash) {
    // The second connection below is opened without the create flag, so the copy has to exist by
    // then.
    ASSERT_TRUE(Database::update_Star(5, 1));  // makes and checks the local copy
    SQLite::Database other((dataDir() / "Skilloro5.db").string(), SQLite::OPEN_READWRITE);
    // Holds the lock that the writers need, so their statements fail with a database error.
    other.exec("BEGIN EXCLUSIVE");
    plat::Log::clearCapture();
    EXPECT_FALSE(Database::update_Star(5, 2));
    EXPECT_FALSE(Database::update_Star_unlockl(5, 2));
    EXPECT_TRUE(plat::Log::contains("update_Star: database is locked"));
    // Released before the reads, because level() opens its own connection and would meet the same
    // lock.
    other.exec("ROLLBACK");
    EXPECT_EQ(level("STAR", 5), 1);
    EXPECT_EQ(level("UNLOCK", 6), 1) << "nothing of the failed pair was written";
}

TEST_F(DatabaseTest, WritersWithNoDatabaseWriteNothingAndSaySo) {
    // With both the shipped file and the local copy gone, there is nothing to make a new copy
    // from.
    fs::remove(contentDir() / "Skilloro5.db");
    fs::remove(dataDir() / "Skilloro5.db");
    EXPECT_FALSE(Database::ResetDatabase());
    EXPECT_FALSE(Database::update_isFinishMission("Chef's choice"));
    EXPECT_TRUE(plat::Log::contains("update_isFinishMission: nothing read or written"));
    EXPECT_FALSE(fs::exists(dataDir() / "Skilloro5.db"));
}

// Fail the Nth write, sync, truncate or delete of a star write, for N = 1, 2, ... until one gets through, with and
// without every later one failing too: the failure is logged once, with the call and the file, and the next launch
// finds the last finished write, whole, in the same copy (a journal left behind is no sign of damage).
TEST_F(DatabaseTest, AFaultAtAWriteIsLoggedOnceAndTheNextLaunchFindsTheLastFinishedWrite) {
    test::FaultyVfs::install();
    const fs::path local = dataDir() / "Skilloro5.db";
    for (bool powerOff : {false, true}) {
        bool gotThrough = false;
        // Each round lets the write get one operation further before the fault. The first n past
        // its last operation fires nothing and ends the loop; the bound of 100 stops it if that
        // never happens.
        for (int n = 1; n < 100 && !gotThrough; ++n) {
            SCOPED_TRACE(std::string(powerOff ? "nothing written after the fault" : "one fault") + " at operation " +
                         std::to_string(n));
            // Starts each round from an empty folder, so a journal or copy left by the round
            // before cannot affect it.
            fs::remove_all(dataDir());
            fs::create_directories(dataDir());
            DatabaseFile::forgetChecks();
            ASSERT_TRUE(Database::ResetDatabase());
            // The known state before the fault: level 5 has one star and level 6 is locked. It is
            // written through the normal file layer.
            ASSERT_TRUE(Database::update_Star(5, 1));
            // Switched only now, so that operation 1 belongs to the star write and not to the
            // preparation above.
            DatabaseFile::setFileLayer(test::FaultyVfs::kName);
            plat::Log::clearCapture();
            test::FaultyVfs::arm(n, powerOff);
            const bool written = Database::update_Star_unlockl(5, 2);
            gotThrough = !test::FaultyVfs::fired();
            test::FaultyVfs::disarm();
            DatabaseFile::setFileLayer({});

            const auto& lines = plat::Log::captured();
            const auto errors = std::count_if(lines.begin(), lines.end(),
                                              [](const plat::LogLine& l) { return l.level != plat::LogLevel::Info; });
            // A fault may fire and the write still succeed. What counts is the returned value:
            // false goes with exactly one logged problem, true with none.
            if (!written) {
                EXPECT_EQ(errors, 1);
                EXPECT_TRUE(plat::Log::contains("update_Star_unlockl: "));
                EXPECT_TRUE(plat::Log::contains("(" + local.string() + ")"));
            } else {
                EXPECT_EQ(errors, 0);
            }

            // Makes the next read check the copy again, as a new launch would.
            DatabaseFile::forgetChecks();
            plat::Log::clearCapture();
            GameSetting::STAR = -1;
            ASSERT_TRUE(LevelQueries::shared().LoadInfoGameplay(5));
            const std::pair<int, int> now = {level("STAR", 5), level("UNLOCK", 6)};
            // The star and the unlock belong together. After a reported failure the old pair (1,
            // 0) and the new pair (2, 1) are both whole, but a mix such as (2, 0) means that half
            // a write survived.
            if (written) EXPECT_EQ(now, std::make_pair(2, 1));
            else EXPECT_TRUE(now == std::make_pair(1, 0) || now == std::make_pair(2, 1)) << now.first << now.second;
            EXPECT_EQ(GameSetting::STAR, now.first);
            EXPECT_FALSE(plat::Log::contains("unusable"));
            EXPECT_FALSE(fs::exists(local.string() + ".damaged-1"));
        }
        // Fails if even the last round still met a fault, since then the undisturbed write was
        // never reached.
        EXPECT_TRUE(gotThrough);
    }
}

}  // namespace
