// The settings store: types and defaults, what survives a reopen, the current store, damaged files.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>

#include "platform/FaultyVfs.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

namespace {
using plat::SettingsStore;
namespace fs = std::filesystem;

// Checks what the settings store keeps in memory, what it writes to its SQLite file and how it
// reacts to files it cannot use. A typical test writes through one store, replaces it with a new
// one on the same path and reads again, so whatever the second store sees must have come from the
// file. Log output is captured because the messages are how a test tells a damaged file, which is
// moved aside, from one that is just unavailable, which stays in place. Some tests open the same
// file directly through SQLite to prepare, lock or inspect it.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::setQuiet(true);
        plat::Log::startCapture();
    }
    void TearDown() override {
        plat::Log::stopCapture();
        plat::Log::setQuiet(false);
    }
    // Each call builds a separate store on the same path. In "store = open()" the new store is
    // constructed before the old one is destroyed, so both exist for a moment; call reset() first
    // where the old one must be gone.
    std::unique_ptr<SettingsStore> open() const { return std::make_unique<SettingsStore>(file); }
    // It is static so that the lambdas in the case tables can call it without capturing the
    // fixture. A failed ASSERT leaves just this helper, not the test that called it.
    static void writeBytes(const fs::path& p, const std::string& bytes) { ASSERT_TRUE(plat::Paths::writeFile(p, bytes)); }

    test::TempFolder folder;
    fs::path file = folder / "settings.db";
};

TEST_F(SettingsStoreTest, ReadsWithoutDefaultGiveZeroAndEmpty) {
    auto store = open();
    EXPECT_EQ(store->getInt("none"), 0);
    EXPECT_EQ(store->getFloat("none"), 0.0f);
    EXPECT_EQ(store->getString("none"), "");
    EXPECT_FALSE(store->hasKey("none"));
}

// What each getter gives after a write, checked before saving and again after a save and a reopen.
TEST_F(SettingsStoreTest, TypesAndDefaults) {
    struct Case {
        const char* what;
        // This is a std::function and not a plain function pointer because the NUL case captures
        // withNul.
        std::function<void(SettingsStore&)> write;
        int i;
        float f;
        std::string s;
    };
    // The three defaults differ from the values the cases write, so a getter that fell back to its
    // default can be told from one that found the stored value.
    const int di = -7;
    const float df = -1.5f;
    const std::string ds = "def";
    // The explicit length keeps all three bytes; built from the literal alone, the string would
    // end at the NUL and hold just "a".
    const std::string withNul("a\0b", 3);
    const Case cases[] = {
        {"absent", [](SettingsStore&) {}, di, df, ds},
        {"int", [](SettingsStore& s) { s.setInt("k", 42); }, 42, df, ds},
        {"int max", [](SettingsStore& s) { s.setInt("k", INT_MAX); }, INT_MAX, df, ds},
        {"int min", [](SettingsStore& s) { s.setInt("k", INT_MIN); }, INT_MIN, df, ds},
        {"float", [](SettingsStore& s) { s.setFloat("k", 0.1f); }, di, 0.1f, ds},
        {"whole float stays a float", [](SettingsStore& s) { s.setFloat("k", 2.0f); }, di, 2.0f, ds},
        {"float max", [](SettingsStore& s) { s.setFloat("k", FLT_MAX); }, di, FLT_MAX, ds},
        {"float infinity", [](SettingsStore& s) { s.setFloat("k", INFINITY); }, di, INFINITY, ds},
        {"text of a number is no int", [](SettingsStore& s) { s.setString("k", "7"); }, di, df, "7"},
        {"empty text", [](SettingsStore& s) { s.setString("k", ""); }, di, df, ""},
        {"text with a NUL byte", [&](SettingsStore& s) { s.setString("k", withNul); }, di, df, withNul},
        {"text then int", [](SettingsStore& s) { s.setString("k", "x"); s.setInt("k", 3); }, 3, df, ds},
        {"int then text", [](SettingsStore& s) { s.setInt("k", 3); s.setString("k", "x"); }, di, df, "x"},
        {"deleted", [](SettingsStore& s) { s.setInt("k", 3); s.deleteKey("k"); }, di, df, ds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        auto check = [&](const SettingsStore& s) {
            EXPECT_EQ(s.getInt("k", di), c.i);
            EXPECT_EQ(s.getFloat("k", df), c.f);
            EXPECT_EQ(s.getString("k", ds), c.s);
            // The key must exist exactly when some getter gives something other than its default.
            // After setInt 42 the int differs from -7, so it is present; after the delete all
            // three match, so it is absent. Empty text counts as present because "" differs from
            // "def". A new case that writes one of the defaults would break this rule.
            bool present = c.i != di || c.f != df || c.s != ds;
            EXPECT_EQ(s.hasKey("k"), present);
        };
        auto store = open();
        c.write(*store);
        check(*store);
        EXPECT_TRUE(store->save());
        store = open();
        check(*store);
    }
}

TEST_F(SettingsStoreTest, KeysAreAnyText) {
    // Text that looks like a number, the empty string, a quote followed by SQL and non-ASCII text
    // must all work as plain keys. The SQL one would alter the statement if keys were pasted into
    // it.
    const std::string keys[] = {"show ads VideoEarn1Gem", "1", "280", "", "'); DROP TABLE settings; --", "ключ"};
    auto store = open();
    // Values start at 1 and differ per key, so a missing key, which reads as 0, and two keys
    // sharing one entry both show up.
    for (int i = 0; i < int(std::size(keys)); ++i) store->setInt(keys[i], i + 1);
    store->save();
    store = open();
    for (int i = 0; i < int(std::size(keys)); ++i) EXPECT_EQ(store->getInt(keys[i]), i + 1) << keys[i];
}

TEST_F(SettingsStoreTest, UnsavedWritesAreLostUnlessSavedPausedOrQuit) {
    struct Case {
        const char* how;
        void (*finish)(SettingsStore&);
        bool kept;
    };
    const Case cases[] = {
        {"closed", [](SettingsStore&) {}, false},
        {"save", [](SettingsStore& s) { s.save(); }, true},
        {"pause", [](SettingsStore& s) { s.onApplicationPause(); }, true},
        {"quit", [](SettingsStore& s) { s.onApplicationQuit(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        fs::remove(file);
        auto store = open();
        store->setInt("coins", 5);
        store->setString("DateOfExit", "2026-12-27T14:05:09+01:00");
        c.finish(*store);
        store = open();
        EXPECT_EQ(store->hasKey("coins"), c.kept);
        EXPECT_EQ(store->hasKey("DateOfExit"), c.kept);
    }
}

TEST_F(SettingsStoreTest, DeletesReachTheFileOnlyWhenSaved) {
    auto store = open();
    for (const char* k : {"a", "b", "c"}) store->setInt(k, 1);
    store->save();

    store->deleteKey("b");
    store = open();
    EXPECT_TRUE(store->hasKey("b")) << "delete not saved";
    store->deleteKey("b");
    store->save();
    store = open();
    EXPECT_TRUE(store->hasKey("a"));
    EXPECT_FALSE(store->hasKey("b"));

    store->deleteAll();
    EXPECT_FALSE(store->hasKey("a"));
    store = open();
    EXPECT_TRUE(store->hasKey("a")) << "delete-all not saved";

    // The delete-all and the new key go out in one save: the file still held "a" and "c" up to
    // here, and afterwards it must hold "d" without them.
    store->deleteAll();
    store->setInt("d", 4);
    store->save();
    store = open();
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_FALSE(store->hasKey("c"));
    EXPECT_EQ(store->getInt("d"), 4);
}

TEST_F(SettingsStoreTest, CurrentStoreOpensInThePersistentDataFolder) {
    plat::Paths::setPersistentDataPath(folder / "data");
    // Dropping the current store makes the next current() open one under the folder just set.
    SettingsStore::resetCurrent();
    SettingsStore& store = SettingsStore::current();
    EXPECT_EQ(&SettingsStore::current(), &store);
    store.setInt("level", 12);
    store.save();
    EXPECT_TRUE(fs::exists(folder / "data" / "settings.db"));

    // The replacement works on the fixture's own file, which has no "level". After the reset
    // below, current() opens the data folder again and finds the 12 that was saved there.
    SettingsStore::setCurrent(open());
    EXPECT_FALSE(SettingsStore::current().hasKey("level"));
    SettingsStore::resetCurrent();
    EXPECT_EQ(SettingsStore::current().getInt("level"), 12);

    // The current store and the data path are shared by the whole process, so both are put back
    // for the tests that follow.
    SettingsStore::resetCurrent();
    plat::Paths::setPersistentDataPath({});
}

// Writes a settings file holding "kept" = 1, then runs `sql` on it.
void makeFileWithSql(const fs::path& file, const char* sql) {
    {
        // The inner block destroys the store before SQLite opens the same file on a connection of
        // its own.
        SettingsStore s(file);
        s.setInt("kept", 1);
        s.save();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // EXPECT lets the function go on after an error, so the connection is still closed.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(SettingsStoreTest, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    };
    // In the header case the length 16 takes in the NUL that ends SQLite's file signature, so the
    // file starts like a real database and fails further in.
    const Case cases[] = {
        {"not a database", [](const fs::path& f) { writeBytes(f, "coins=5\n"); }},
        {"a database header over junk",
         [](const fs::path& f) { writeBytes(f, std::string("SQLite format 3\0", 16) + std::string(4000, '\x5a')); }},
        {"a settings file cut short",
         [](const fs::path& f) {
             {
                 SettingsStore s(f);
                 // The values alone come to 50,000 bytes, so cutting the file in half loses real
                 // content. The inner block closes the store first, because with a write-ahead log
                 // saved pages may not be in the main file until the last connection closes.
                 for (int i = 0; i < 500; ++i) s.setString("key" + std::to_string(i), std::string(100, 'v'));
                 s.save();
             }
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
        {"another table", [](const fs::path& f) { makeFileWithSql(f, "CREATE TABLE other (x)"); }},
        {"a trigger", [](const fs::path& f) {
             // This trigger would empty the table after an insert, so a file carrying it must be
             // refused even though its table is the right one.
             makeFileWithSql(f, "CREATE TRIGGER t AFTER INSERT ON settings BEGIN DELETE FROM settings; END");
         }},
        {"a folder in its place", [](const fs::path& f) { fs::create_directory(f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file);
        // The earlier copy has to go, or this case's file would be moved to "damaged-2" and the
        // check for "damaged-1" would prove nothing. remove_all also copes with the case where the
        // moved item is a folder.
        fs::remove_all(folder / "settings.db.damaged-1");
        c.damage(file);
        plat::Log::clearCapture();

        auto store = open();
        EXPECT_TRUE(plat::Log::contains("is damaged or not ours"));
        EXPECT_FALSE(store->hasKey("kept"));
        EXPECT_FALSE(store->hasKey("key1"));
        EXPECT_TRUE(fs::exists(folder / "settings.db.damaged-1"));

        store->setInt("fresh", 1);
        EXPECT_TRUE(store->save());
        store = open();
        EXPECT_EQ(store->getInt("fresh"), 1);
    }
}

// A file with our table and more indexes or statistics is still ours.
TEST_F(SettingsStoreTest, OurTableWithOtherIndexesIsOurs) {
    // ANALYZE makes SQLite add its own statistics table, which must be let through although a
    // foreign table such as "other" makes a file count as not ours.
    for (const char* sql : {"CREATE INDEX byValue ON settings (value)",
                            "CREATE UNIQUE INDEX byKey ON settings (key); ANALYZE"}) {
        SCOPED_TRACE(sql);
        fs::remove(file);
        makeFileWithSql(file, sql);
        plat::Log::clearCapture();
        auto store = open();
        EXPECT_EQ(store->getInt("kept"), 1);
        EXPECT_FALSE(plat::Log::contains("damaged"));
        store->setInt("more", 2);
        EXPECT_TRUE(store->save());
        EXPECT_EQ(open()->getInt("more"), 2);
    }
}

// One failed read, lock or open, or no memory, says nothing about the file: it is left as it is, and the next
// start reads it whole.
TEST_F(SettingsStoreTest, ATransientFaultLeavesAHealthyFileAlone) {
    using Op = test::FaultyVfs::Op;
    struct Case {
        const char* what;
        Op op;
        int code;
    };
    const Case cases[] = {
        {"I/O error on the first read", Op::Read, SQLITE_IOERR_READ},
        {"I/O error on the lock", Op::Lock, SQLITE_IOERR_LOCK},
        {"no memory", Op::Read, SQLITE_IOERR_NOMEM},
        {"no permission", Op::Open, SQLITE_CANTOPEN},
    };
    test::FaultyVfs::install();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        // SELECT 1 changes nothing; the call is used here for the healthy file with "kept" = 1.
        makeFileWithSql(file, "SELECT 1");
        const auto before = plat::Paths::readFile(file);
        plat::Log::clearCapture();
        {
            // The fault covers the constructor alone. It is disarmed before save(), so the failure
            // expected there comes from the store having given up the file, not from a second
            // fault.
            test::FaultyVfs::failNext(c.op, c.code);
            SettingsStore store(file, test::FaultyVfs::kName);
            test::FaultyVfs::disarm();
            EXPECT_TRUE(plat::Log::contains("settings will not be kept"));
            store.setInt("coins", 9);
            EXPECT_EQ(store.getInt("coins"), 9) << "the store works in memory";
            EXPECT_FALSE(store.save());
        }
        EXPECT_FALSE(plat::Log::contains("damaged"));
        // An exact listing rules out a moved copy as well as leftover journal files.
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"settings.db"});
        EXPECT_EQ(plat::Paths::readFile(file), before);
        auto again = open();
        EXPECT_EQ(again->getInt("kept"), 1);
        EXPECT_FALSE(again->hasKey("coins"));
    }
}

TEST_F(SettingsStoreTest, TheFileKeepsAWriteAheadLog) {
    // Write-ahead mode is recorded in the database file itself, so a separate connection can see
    // what the store chose.
    open()->save();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    // The text belongs to the statement, so it is compared before this call; and sqlite3_close
    // refuses to close while a statement is still open.
    sqlite3_finalize(mode);
    sqlite3_close(db);
}

TEST_F(SettingsStoreTest, AnEarlierDamagedCopyIsNotOverwritten) {
    writeBytes(file, "first");
    // The temporary store is destroyed at the end of the statement, so the file can be removed and
    // replaced by the second damaged one.
    open();
    fs::remove(file);
    writeBytes(file, "second");
    open();
    EXPECT_EQ(plat::Paths::readFile(folder / "settings.db.damaged-1"), "first");
    EXPECT_EQ(plat::Paths::readFile(folder / "settings.db.damaged-2"), "second");
}

TEST_F(SettingsStoreTest, EntriesOfNoKnownTypeAreSkipped) {
    // 4294967296 is 2^32 and does not fit an int; 1e300 is far above the largest float, about
    // 3.4e38. Both are skipped rather than cut down to another value, which with the blob and the
    // NULL makes the four entries in the log.
    makeFileWithSql(file,
                    "INSERT INTO settings VALUES ('blob', x'00ff'), ('null', NULL), ('big', 4294967296),"
                    " ('huge', 1e300)");
    auto store = open();
    EXPECT_EQ(store->getInt("kept"), 1);
    for (const char* k : {"blob", "null", "big", "huge"}) EXPECT_FALSE(store->hasKey(k)) << k;
    EXPECT_TRUE(plat::Log::contains("skipped 4 entries"));
    EXPECT_FALSE(plat::Log::contains("damaged"));
}

// Another program writing to the file: with the write-ahead log the store still reads it; a file of the older
// journal kind cannot be read meanwhile and is left alone. Either way nothing is saved until it lets go.
TEST_F(SettingsStoreTest, AFileLockedByAnotherProgramIsLeftAlone) {
    struct Case {
        const char* journal;
        bool readable;
    };
    for (const Case& c : {Case{"WAL", true}, Case{"DELETE", false}}) {
        SCOPED_TRACE(c.journal);
        fs::remove(file);
        makeFileWithSql(file, (std::string("PRAGMA journal_mode=") + c.journal).c_str());
        plat::Log::clearCapture();
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // In WAL mode an exclusive transaction keeps out other writers but not readers; in DELETE
        // mode it keeps out readers too. That gives the two values of "readable".
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

        auto store = open();
        EXPECT_EQ(plat::Log::contains("is in use or cannot be read now"), !c.readable);
        EXPECT_EQ(store->getInt("kept"), c.readable ? 1 : 0);
        EXPECT_FALSE(fs::exists(folder / "settings.db.damaged-1"));
        store->setInt("coins", 1);
        EXPECT_FALSE(store->save());

        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Once the lock is gone the WAL store can save. The other store never read the file and
        // goes on refusing, so "kept" is not lost to a store that does not know of it.
        EXPECT_EQ(store->save(), c.readable);
        store.reset();
        EXPECT_EQ(open()->getInt("kept"), 1);
    }
}

TEST_F(SettingsStoreTest, AStoreThatCannotOpenKeepsWorkingInMemory) {
    // SQLite does not create missing parent folders, so this open fails.
    auto store = std::make_unique<SettingsStore>(folder / "missing" / "settings.db");
    EXPECT_TRUE(plat::Log::contains("cannot be created"));
    store->setInt("coins", 3);
    EXPECT_EQ(store->getInt("coins"), 3);
    EXPECT_FALSE(store->save());
}

}  // namespace
