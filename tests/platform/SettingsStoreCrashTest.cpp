// The settings store's saves are all or nothing, whichever file operation fails.
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <memory>
#include <random>

#include "platform/FaultyVfs.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/KilledChild.h"
#include "support/TempFolder.h"

namespace {
using plat::SettingsStore;
namespace fs = std::filesystem;

// Every key the test writes, with the value it reads back as text ("i:5", "s:...").
using Contents = std::map<std::string, std::string>;

Contents read(const SettingsStore& s, const std::vector<std::string>& keys) {
    Contents c;
    for (const auto& k : keys) {
        if (!s.hasKey(k)) continue;
        c[k] = k[0] == 'i' ? "i:" + std::to_string(s.getInt(k)) : "s:" + s.getString(k);
    }
    return c;
}

// Large enough texts that a save rewrites several pages.
std::string text(int i, char fill) { return std::to_string(i) + std::string(300, fill); }

void writeOld(SettingsStore& s) {
    for (int i = 0; i < 40; ++i) {
        s.setInt("i" + std::to_string(i), i);
        s.setString("s" + std::to_string(i), text(i, 'o'));
    }
}

struct Change {
    const char* what;
    void (*apply)(SettingsStore&);
};

const Change changes[] = {
    {"edit, add and delete",
     [](SettingsStore& s) {
         for (int i = 0; i < 40; i += 2) s.setString("s" + std::to_string(i), text(i, 'n'));
         for (int i = 40; i < 60; ++i) s.setInt("i" + std::to_string(i), -i);
         for (int i = 1; i < 40; i += 3) s.deleteKey("i" + std::to_string(i));
     }},
    {"delete all, then write",
     [](SettingsStore& s) {
         s.deleteAll();
         for (int i = 0; i < 30; ++i) s.setString("s" + std::to_string(i), text(i, 'd'));
     }},
};

class SettingsStoreCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FaultyVfs::install();
        plat::Log::setQuiet(true);
        plat::Log::startCapture();
        for (int i = 0; i < 60; ++i) {
            keys.push_back("i" + std::to_string(i));
            keys.push_back("s" + std::to_string(i));
        }
    }
    void TearDown() override {
        test::FaultyVfs::disarm();
        plat::Log::stopCapture();
        plat::Log::setQuiet(false);
    }

    // Contents after the change, as computed by the store itself in memory.
    Contents expected(void (*apply)(SettingsStore&)) {
        SettingsStore s(folder / "scratch.db");
        writeOld(s);
        Contents before = read(s, keys);
        apply(s);
        Contents after = read(s, keys);
        EXPECT_NE(before, after);
        return after;
    }

    void resetFile() {
        for (const auto& e : folder.entries())
            if (e.rfind("settings.db", 0) == 0) fs::remove(folder / e);
        SettingsStore s(file);
        writeOld(s);
        ASSERT_TRUE(s.save());
    }

    test::TempFolder folder;
    fs::path file = folder / "settings.db";
    std::vector<std::string> keys;
};

// Fail the Nth write, sync, truncate or delete of a save and the close after it, for N = 1, 2, ... until both get
// through; each fault is logged once, naming the file, and after it a reopen must find exactly the old or exactly the
// new contents.
TEST_F(SettingsStoreCrashTest, AFailedSaveLeavesTheOldOrTheNewContentsNeverAMix) {
    for (bool powerOff : {false, true}) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(change.what) + (powerOff ? ", nothing written after the fault" : ""));
            const Contents newContents = expected(change.apply);
            resetFile();
            const Contents oldContents = read(SettingsStore(file), keys);
            bool gotThrough = false;
            int failures = 0;
            for (int n = 1; n < 500 && !gotThrough; ++n) {
                resetFile();
                plat::Log::clearCapture();
                bool saved;
                {
                    SettingsStore s(file, test::FaultyVfs::kName);
                    change.apply(s);
                    test::FaultyVfs::arm(n, powerOff);
                    saved = s.save();
                }
                gotThrough = !test::FaultyVfs::fired();
                test::FaultyVfs::disarm();
                failures += saved ? 0 : 1;
                // One line at most; none only where SQLite itself lets the failure pass and nothing is lost: the
                // delete of the emptied write-ahead log at close (the next open uses the log as it is).
                const auto& lines = plat::Log::captured();
                const bool logLeft = fs::exists(file.string() + "-wal");
                EXPECT_EQ(lines.size(), gotThrough || (saved && logLeft && lines.empty()) ? 0u : 1u)
                    << "fault at operation " << n;
                if (!lines.empty()) {
                    EXPECT_NE(lines[0].text.find(file.string()), std::string::npos) << lines[0].text;
                }

                Contents now = read(SettingsStore(file), keys);
                if (saved) EXPECT_EQ(now, newContents) << "fault at operation " << n;
                else EXPECT_TRUE(now == oldContents || now == newContents) << "mixed contents, fault at operation " << n;
            }
            EXPECT_TRUE(gotThrough);
            EXPECT_GT(failures, 3);
        }
    }
}

TEST_F(SettingsStoreCrashTest, AFailedSaveKeepsItsChangesForTheNextSave) {
    Contents newContents = expected(changes[0].apply);
    resetFile();
    {
        SettingsStore s(file, test::FaultyVfs::kName);
        changes[0].apply(s);
        test::FaultyVfs::arm(3, false);
        EXPECT_FALSE(s.save());
        test::FaultyVfs::disarm();
        EXPECT_TRUE(s.save());
    }
    EXPECT_EQ(read(SettingsStore(file), keys), newContents);
}

// A child process saves one counter after another and reports each finished save through a pipe; it is killed
// at a random moment. Every save it reported must be found afterwards, whatever the kill interrupted.
TEST(SettingsStoreKillTest, AKilledProcessLosesNoFinishedSave) {
    plat::Log::setQuiet(true);
    test::TempFolder folder;
    const fs::path file = folder / "settings.db";
    std::mt19937 random(12);
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Let it save a few times, then kill it a little later.
        std::unique_ptr<SettingsStore> s;
        int n = 0;
        const int last = test::KilledChild::run(
            [&] {
                s = std::make_unique<SettingsStore>(file);
                n = s->getInt("count");
            },
            [&] {
                ++n;
                s->setInt("count", n);
                s->setString("k" + std::to_string(n), text(n, 'k'));
                if (!s->save()) _exit(1);
                return n;
            },
            std::uniform_int_distribution<int>(1, 20)(random),
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        ASSERT_GE(last, 0) << "the child stopped by itself";

        SettingsStore reopened(file);
        ASSERT_GE(reopened.getInt("count"), last);
        for (int n = 1; n <= last; ++n) ASSERT_EQ(reopened.getString("k" + std::to_string(n)), text(n, 'k')) << n;
    }
    plat::Log::setQuiet(false);
}

}  // namespace
