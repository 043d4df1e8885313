// The open procedure: which file it reads with each mix of packed, local and downloaded copies, and repairs.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "CoreHarness.h"
#include "core/DatabaseFile.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace {

namespace fs = std::filesystem;

// Checks which level database gets read, when a damaged copy is rejected or replaced, and how
// connections are shared and restricted. Each kind of copy normally carries its own marker in
// CUSTOMER_COUNT, and markerRead() runs a real level query and returns the marker it found, so the
// number names the file. kUntouched is a value no file holds, and means that the query stored
// nothing. Remembered checks, the settings store and the query object outlive a single case, so
// the case loops put files and checks back in order before each set-up; calling forgetChecks()
// stands for a new launch.
constexpr int kPacked = 11, kLocal = 22, kDownloaded = 33, kUntouched = -1;

class DatabaseFileTest : public test::CoreHarness {
public:  // the case tables' set-up steps use these
    fs::path packed() const { return contentDir() / "Skilloro5.db"; }
    fs::path local() const { return dataDir() / "Skilloro5.db"; }
    fs::path download() const { return dataDir() / "downloads" / "Level.db"; }

    // CUS_NUM after reading level 1: the marker of the file that was read.
    int markerRead() {
        // A query that reads nothing leaves this field alone, so without the reset the marker of
        // an earlier read would pass for a fresh result.
        GameSetting::CUS_NUM = kUntouched;
        LevelQueries::shared().LoadInfoGameplay(1);
        return GameSetting::CUS_NUM;
    }
    void nameDownload() { store().setString("PATH_DATABASE", download().string()); }
    // A local copy and a downloaded copy built like it, named under "PATH_DATABASE".
    void localAndDownload(int levels = 280, const std::vector<std::string>& extraSql = {}) {
        test::writeLevelDatabase(local(), kLocal);
        fs::create_directories(download().parent_path());
        test::writeLevelDatabase(download(), kDownloaded, levels, extraSql);
        nameDownload();
    }
    // ASSERT_TRUE returns from this function only; after a failed write the test is marked as
    // failed, but the caller carries on.
    void writeDownload(const std::string& bytes) {
        fs::create_directories(download().parent_path());
        ASSERT_TRUE(plat::Paths::writeFile(download(), bytes));
    }
    // Looks only at the top level of the data folder, so files inside "downloads" are not covered.
    void leftoverTempFilesAbsent() {
        for (const auto& e : fs::directory_iterator(dataDir()))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
};

// Each case starts from an empty data folder, an empty store and a good packed file; its set-up
// then adds or spoils copies. The marker shows the file chosen, and the log fragment shows that it
// was chosen for the expected reason.
TEST_F(DatabaseFileTest, ChoosesTheFileByWhatIsPresent) {
    struct Case {
        const char* what;
        std::function<void(DatabaseFileTest&)> setUp;
        int expected;
        const char* logLine;  // a fragment the log must hold, or nullptr
    };
    const Case cases[] = {
        {"fresh install: the packed file is copied", [](DatabaseFileTest&) {}, kPacked,
         "copying the packed level database"},
        {"local copy present", [](DatabaseFileTest& t) { test::writeLevelDatabase(t.local(), kLocal); }, kLocal,
         nullptr},
        {"downloaded copy present", [](DatabaseFileTest& t) { t.localAndDownload(); }, kDownloaded, nullptr},
        {"downloaded copy is an error page",
         [](DatabaseFileTest& t) {
             test::writeLevelDatabase(t.local(), kLocal);
             t.writeDownload("<html><body>502 Bad Gateway</body></html>");
             t.nameDownload();
         },
         kLocal, "fails its check"},
        {"downloaded copy is truncated",
         [](DatabaseFileTest& t) {
             t.localAndDownload();
             std::string bytes = test::readBytes(t.download());
             // Keeping the first half leaves the file header intact, so the file still begins like
             // a database while its later pages are missing.
             t.writeDownload(bytes.substr(0, bytes.size() / 2));
         },
         kLocal, "fails its check"},
        {"downloaded copy lacks levels", [](DatabaseFileTest& t) { t.localAndDownload(100); }, kLocal,
         "rows for 100 of the 280 levels"},
        {"downloaded copy lacks a table",
         [](DatabaseFileTest& t) { t.localAndDownload(280, {"DROP TABLE UpgradeRestaurant6"}); }, kLocal,
         "no table UpgradeRestaurant6"},
        {"downloaded copy brings a trigger",
         [](DatabaseFileTest& t) {
             // All tables and rows are complete here; the trigger alone is the reason for refusal.
             // If it were accepted, the next update of a level would empty MISSION.
             t.localAndDownload(280, {"CREATE TRIGGER wipe AFTER UPDATE ON GamePlay BEGIN DELETE FROM MISSION; END"});
         },
         kLocal, "the schema holds the trigger wipe"},
        {"downloaded copy brings a view",
         [](DatabaseFileTest& t) { t.localAndDownload(280, {"CREATE VIEW Levels AS SELECT * FROM GamePlay"}); },
         kLocal, "the schema holds the view Levels"},
        {"downloaded copy brings a table of its own",
         [](DatabaseFileTest& t) { t.localAndDownload(280, {"CREATE TABLE Extra (x)"}); }, kLocal,
         "the schema holds the table Extra"},
        {"downloaded copy with more indexes",
         [](DatabaseFileTest& t) {
             // Added indexes do not lead to refusal, and neither does the statistics table that
             // ANALYZE creates, unlike the table Extra in the case above.
             t.localAndDownload(280, {"CREATE INDEX byLevel ON GamePlay (LEVELS)", "CREATE INDEX m ON MISSION (CONTENT)",
                                      "ANALYZE"});
         },
         kDownloaded, nullptr},
        {"downloaded copy declares its level numbers as text",
         [](DatabaseFileTest& t) {
             // The rebuilt table stores level numbers as text, and the lookup of level 1 must
             // still find its row. INSERT with SELECT * matches columns by position, so the new
             // table has to keep the same 17 columns in the same order.
             t.localAndDownload(280, {"ALTER TABLE GamePlay RENAME TO Old",
                                      "CREATE TABLE GamePlay (LEVELS TEXT, LEVEL_TIME, CUSTOMER_COUNT, STAR1_GOAL,"
                                      " STAR2_GOAL, STAR3_GOAL, CUSTOMER_TIME, C7, C8, C9, C10, C11, ORDER_KINDS,"
                                      " GOAL_TYPE, C14, STAR, UNLOCK)",
                                      "INSERT INTO GamePlay SELECT * FROM Old", "DROP TABLE Old"});
         },
         kDownloaded, nullptr},
        {"downloaded copy named but gone",
         [](DatabaseFileTest& t) {
             // The data folder was emptied before this set-up, so the stored path points to a file
             // that does not exist.
             test::writeLevelDatabase(t.local(), kLocal);
             t.nameDownload();
         },
         kLocal, "is gone"},
        {"local copy damaged: copied again",
         [](DatabaseFileTest& t) { ASSERT_TRUE(plat::Paths::writeFile(t.local(), "SQLite format 3 but not really")); },
         kPacked, "unusable"},
        {"local copy empty: copied again",
         [](DatabaseFileTest& t) { ASSERT_TRUE(plat::Paths::writeFile(t.local(), "")); }, kPacked, "unusable"},
        {"local copy short of levels: copied again",
         [](DatabaseFileTest& t) { test::writeLevelDatabase(t.local(), kLocal, 30); }, kPacked, "unusable"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        // Removes "PATH_DATABASE" as well, so that a download named by the preceding case is not
        // looked for in this one.
        store().deleteAll();
        DatabaseFile::forgetChecks();
        plat::Log::clearCapture();
        // Written before the set-up runs, so every case has a good packed file to copy when its
        // local copy fails.
        test::writeLevelDatabase(packed(), kPacked);
        c.setUp(*this);
        EXPECT_EQ(markerRead(), c.expected) << c.what;
        if (c.logLine) {
            EXPECT_TRUE(plat::Log::contains(c.logLine)) << c.what;
        }
        // problem() returns no value for a usable file. This holds whichever file was read: the
        // local copy was either good and left alone, or copied again from the packed one.
        EXPECT_EQ(DatabaseFile::problem(local()), std::nullopt) << c.what << ": a usable local copy stays";
        leftoverTempFilesAbsent();
    }
}

// The local copy holds the player's stars, unlocks and missions: when it has to be replaced it is kept aside.
TEST_F(DatabaseFileTest, AFailingLocalCopyIsKeptAsideBeforeItIsReplaced) {
    test::writeLevelDatabase(packed(), kPacked);
    // Still a well-formed database, but with 279 of the 280 levels, so it fails the check. The
    // stars on levels 1 to 9 stand for progress that would be lost if the file were simply
    // overwritten.
    test::writeLevelDatabase(local(), kLocal, 280, {"UPDATE GamePlay SET STAR=3 WHERE LEVELS<10",
                                                   "DELETE FROM GamePlay WHERE LEVELS=140"});
    // Taken before the read, because the read puts a new copy under this name.
    const std::string before = test::readBytes(local());
    EXPECT_EQ(markerRead(), kPacked);
    EXPECT_TRUE(plat::Log::contains("kept as " + local().string() + ".damaged-1"));
    EXPECT_EQ(test::readBytes(dataDir() / "Skilloro5.db.damaged-1"), before);

    // The empty file is replaced from the packed one too, but gets no numbered backup of its own.
    ASSERT_TRUE(plat::Paths::writeFile(local(), ""));
    DatabaseFile::forgetChecks();
    EXPECT_EQ(markerRead(), kPacked);
    EXPECT_FALSE(fs::exists(dataDir() / "Skilloro5.db.damaged-2")) << "an empty file holds nothing to keep";
}

TEST_F(DatabaseFileTest, LocalCopyLivesInTheDataFolderAndIsNotRefreshedFromAChangedPackedFile) {
    test::writeLevelDatabase(packed(), kPacked);
    EXPECT_EQ(markerRead(), kPacked);
    EXPECT_EQ(LevelQueries::shared().path, local().string());
    EXPECT_EQ(test::readBytes(local()), test::readBytes(packed()));

    // kLocal serves here only as a different number for the changed packed file. The read still
    // returns 11, from the copy made earlier, even though the checks are forgotten.
    test::writeLevelDatabase(packed(), kLocal);
    DatabaseFile::forgetChecks();
    EXPECT_EQ(markerRead(), kPacked) << "the packed file is read only once";
}

TEST_F(DatabaseFileTest, CopyFollowsTheDatabaseName) {
    // The name applies to both sides: the packed file is looked up under it, and the local copy is
    // written under it.
    GameConstan::dataName = "Other.db";
    test::writeLevelDatabase(contentDir() / "Other.db", kDownloaded);
    EXPECT_EQ(markerRead(), kDownloaded);
    EXPECT_TRUE(fs::exists(dataDir() / "Other.db"));
    EXPECT_FALSE(fs::exists(local()));
}

// With no usable file anywhere, the queries return false, leave their target fields unchanged and
// log that nothing was read. A missing or empty packed file is refused before the copy, so no
// local file appears; a damaged one with content is copied first and fails its check afterwards,
// which is why localWritten is true only there.
TEST_F(DatabaseFileTest, NothingToOpenReadsNoRowsLogsAndCreatesNoFile) {
    struct Case {
        const char* what;
        std::function<void(DatabaseFileTest&)> setUp;
        const char* logLine;
        bool localWritten;
    };
    const Case cases[] = {
        {"no packed file", [](DatabaseFileTest&) {}, "cannot read the packed level database", false},
        {"empty packed file", [](DatabaseFileTest& t) { ASSERT_TRUE(plat::Paths::writeFile(t.packed(), "")); },
         "cannot read the packed level database", false},
        {"damaged packed file",
         [](DatabaseFileTest& t) { ASSERT_TRUE(plat::Paths::writeFile(t.packed(), std::string(4096, 'x'))); },
         "is unusable", true},
    };
    for (const Case& c : cases) {
        fs::remove(packed());
        fs::remove(local());
        DatabaseFile::forgetChecks();
        plat::Log::clearCapture();
        c.setUp(*this);
        // Both fields get a value that no query would store, so any write by a failing query
        // shows.
        GameSetting::CUS_NUM = kUntouched;
        GameSetting::FoodID1 = kUntouched;
        EXPECT_FALSE(LevelQueries::shared().LoadInfoGameplay(1)) << c.what;
        EXPECT_FALSE(LevelQueries::shared().LoadFood(1)) << c.what;
        EXPECT_EQ(GameSetting::CUS_NUM, kUntouched) << c.what;
        EXPECT_EQ(GameSetting::FoodID1, kUntouched) << c.what;
        EXPECT_TRUE(plat::Log::contains(c.logLine)) << c.what;
        EXPECT_TRUE(plat::Log::contains("LoadInfoGameplay: nothing read or written")) << c.what;
        EXPECT_EQ(DatabaseFile::open(), nullptr) << c.what;
        EXPECT_EQ(fs::exists(local()), c.localWritten) << c.what << ": opening never creates an empty database";
    }
}

TEST_F(DatabaseFileTest, StationVariantLogsWhichFileItReads) {
    test::writeLevelDatabase(packed(), kPacked);
    EXPECT_NE(DatabaseFile::open(DatabaseFile::Access::Read, DatabaseFile::SourceLog::Logged), nullptr);
    EXPECT_TRUE(plat::Log::contains("READ DB FROM ASSET"));
    fs::create_directories(download().parent_path());
    // No local copy is written in this test, since the first open already made one from the packed
    // file; the download still takes precedence over it.
    test::writeLevelDatabase(download(), kDownloaded);
    nameDownload();
    EXPECT_NE(DatabaseFile::open(DatabaseFile::Access::Read, DatabaseFile::SourceLog::Logged), nullptr);
    EXPECT_TRUE(plat::Log::contains("READ DB FROM DOWNLOAD LOCALTION"));
}

TEST_F(DatabaseFileTest, ACheckedFileIsCheckedAgainOnceItChanges) {
    test::writeLevelDatabase(packed(), kPacked);
    ASSERT_EQ(DatabaseFile::problem(packed()), std::nullopt);
    // No forgetChecks() call here: the changed file alone must make the remembered pass invalid.
    ASSERT_TRUE(plat::Paths::writeFile(packed(), "damaged afterwards"));
    EXPECT_NE(DatabaseFile::problem(packed()), std::nullopt);
}

// A file whose size and modification time stay what they were is still found out when it was damaged in place (at
// the next launch, which checks again) or replaced by another file (at once).
TEST_F(DatabaseFileTest, ADamagedOrReplacedLocalCopyIsFoundThoughItsSizeAndTimeStay) {
    struct Case {
        const char* what;
        bool replaced;  // through a rename, so another file; otherwise the same file rewritten
        bool relaunch;
    };
    const Case cases[] = {
        {"damaged in place, next launch", false, true},
        {"replaced by a damaged file, same launch", true, false},
        {"replaced by a damaged file, next launch", true, true},
    };
    for (const Case& c : cases) {
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        DatabaseFile::forgetChecks();
        plat::Log::clearCapture();
        test::writeLevelDatabase(packed(), kPacked);
        test::writeLevelDatabase(local(), kLocal);
        ASSERT_EQ(markerRead(), kLocal) << c.what;

        // Saved before the damage and put back after it, so that the modification time cannot give
        // the change away.
        const fs::file_time_type modified = fs::last_write_time(local());
        std::string bytes = test::readBytes(local());
        // Overwriting only the second half keeps the length and the file header, so neither the
        // size nor the start of the file shows the damage.
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), bytes.end(), 'Z');
        const fs::path target = c.replaced ? dataDir() / "incoming.db" : local();
        {
            // Without trunc the existing local file is rewritten in place and stays the same file.
            // With trunc the stream creates incoming.db, which opening for both reading and
            // writing would otherwise require to exist already.
            std::fstream out(target, std::ios::in | std::ios::out | std::ios::binary |
                                         (c.replaced ? std::ios::trunc : std::ios::openmode{}));
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        // Has to follow the block above: the stream writes out its buffer when it closes, which
        // would set a new modification time.
        fs::last_write_time(target, modified);
        // The rename keeps the time just set and puts a different file under the local name. That
        // difference is what lets the same launch notice it without forgetChecks().
        if (c.replaced) fs::rename(target, local());
        if (c.relaunch) DatabaseFile::forgetChecks();

        EXPECT_EQ(markerRead(), kPacked) << c.what << ": the damaged copy is set aside and the packed one read";
        EXPECT_TRUE(plat::Log::contains("unusable")) << c.what;
    }
}

// A launch opens a local copy whose bytes passed the check before without checking it again; the note of those
// bytes lies beside the copy. A missing, torn or outdated note only costs a full check, which notes them anew.
TEST_F(DatabaseFileTest, TheNoteOfPassedBytesIsRewrittenWhenItDoesNotFit) {
    // The note's name is the full file name of the copy plus ".checked", so it lies in the same
    // folder.
    const fs::path note = fs::path(local().string() + ".checked");
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"no note", [&] { fs::remove(note); }},
        {"torn note", [&] { ASSERT_TRUE(plat::Paths::writeFile(note, "level-check")); }},
        {"note of other bytes", [&] {
             std::string text = test::readBytes(note);
             // Replaces only what follows the last space, so the note keeps its form but no longer
             // fits the file.
             ASSERT_TRUE(plat::Paths::writeFile(note, text.substr(0, text.rfind(' ')) + " 12345\n"));
         }},
    };
    test::writeLevelDatabase(packed(), kPacked);
    test::writeLevelDatabase(local(), kLocal);
    ASSERT_EQ(markerRead(), kLocal);
    // The reference for each case below. The copy itself never changes, so a note written anew
    // must come out byte for byte the same.
    const std::string written = test::readBytes(note);
    ASSERT_FALSE(written.empty()) << "a full check that passes notes the bytes";
    for (const Case& c : cases) {
        c.spoil();
        // Without this, the pass remembered in memory could answer for the file and the spoiled
        // note would not be consulted.
        DatabaseFile::forgetChecks();
        EXPECT_EQ(markerRead(), kLocal) << c.what;
        EXPECT_EQ(test::readBytes(note), written) << c.what;
    }
}

// Nothing in a file's schema is trusted: no function with side effects from a trigger or view, no schema writes.
TEST_F(DatabaseFileTest, EveryConnectionTrustsNothingInTheSchema) {
    test::writeLevelDatabase(packed(), kPacked);
    // Both kinds of access are tried, so a setting applied to only one of them fails the test.
    for (auto access : {DatabaseFile::Access::Read, DatabaseFile::Access::Write}) {
        auto db = DatabaseFile::open(access);
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->execAndGet("PRAGMA trusted_schema").getInt(), 0);
        int defensive = 0;
        // Passing -1 asks for the current setting without changing it; the answer is written to
        // `defensive`.
        sqlite3_db_config(db->getHandle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
        EXPECT_EQ(defensive, 1);
    }
}

TEST_F(DatabaseFileTest, ReadersCannotWriteAndWritersCanOnlyOpenAnExistingFile) {
    test::writeLevelDatabase(packed(), kPacked);
    auto reader = DatabaseFile::open(DatabaseFile::Access::Read);
    ASSERT_NE(reader, nullptr);
    EXPECT_THROW(reader->exec("UPDATE GamePlay SET STAR=3"), SQLite::Exception);
    auto writer = DatabaseFile::open(DatabaseFile::Access::Write);
    ASSERT_NE(writer, nullptr);
    // exec() returns the number of changed rows, and level 1 has exactly one row.
    EXPECT_EQ(writer->exec("UPDATE GamePlay SET STAR=3 WHERE LEVELS=1"), 1);
}

// Readers share the kept connection only while it reads the file the procedure chooses, as it is.
TEST_F(DatabaseFileTest, ReadersShareAConnectionUntilTheChosenFileChanges) {
    test::writeLevelDatabase(packed(), kPacked);
    EXPECT_EQ(markerRead(), kPacked);
    // Held until the end of the test, so a later connection cannot be given the same address and
    // be mistaken for this one.
    auto kept = DatabaseFile::open();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(DatabaseFile::open(), kept) << "the same file: one connection";

    // writeLevelDatabase removes the old file and creates another, and no checks are forgotten
    // here, so the replacement itself must make the kept connection unfit for reuse.
    test::writeLevelDatabase(local(), kLocal);
    EXPECT_EQ(markerRead(), kLocal) << "a replaced local copy is read on a new connection";
    EXPECT_NE(DatabaseFile::open(), kept);

    fs::create_directories(download().parent_path());
    test::writeLevelDatabase(download(), kDownloaded);
    // The local copy is still good at this point; storing the path is enough to move the next read
    // to the download, with no new launch.
    nameDownload();
    EXPECT_EQ(markerRead(), kDownloaded) << "a newly named download is read at once";
}

}  // namespace
