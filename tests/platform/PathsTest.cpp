// The content and persistent-data folders, and whole-file reads and atomic writes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "support/TempFolder.h"

namespace {
using plat::Paths;
namespace fs = std::filesystem;

// Sets or unsets an environment variable for the life of the object.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied, because a later setenv may invalidate the pointer from getenv. An empty optional
        // means the variable was unset, which differs from set but empty.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Paths, PersistentDataFolderFollowsXdgRules) {
    test::TempFolder folder;
    const std::string home = (folder / "home").string();
    const std::string xdg = (folder / "xdg").string();
    struct Case {
        const char* what;
        const char* xdgValue;  // nullptr: unset
        fs::path expected;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME set", xdg.c_str(), folder / "xdg" / "skilloro"},
        {"unset", nullptr, folder / "home" / ".local" / "share" / "skilloro"},
        {"empty counts as unset", "", folder / "home" / ".local" / "share" / "skilloro"},
        {"relative is ignored", "relative/data", folder / "home" / ".local" / "share" / "skilloro"},
    };
    // HOME points into the temporary folder, so the cases that fall back to it create their
    // folders there and not in the real home.
    EnvVar homeVar("HOME", home.c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one pass of the loop, so its destructor restores the former value before the
        // next case.
        EnvVar xdgVar("XDG_DATA_HOME", c.xdgValue);
        EXPECT_EQ(Paths::persistentDataPath(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected)) << "created on use";
    }

    // Set again, since the loop's variable was restored when its last pass ended. An override wins
    // over the environment, and an empty path clears it so that the environment counts again.
    EnvVar xdgVar("XDG_DATA_HOME", xdg.c_str());
    Paths::setPersistentDataPath(folder / "override");
    EXPECT_EQ(Paths::persistentDataPath(), folder / "override");
    Paths::setPersistentDataPath({});
    EXPECT_EQ(Paths::persistentDataPath(), folder / "xdg" / "skilloro");
}

TEST(Paths, DataPathIsTheContentFolderUnlessSet) {
    EXPECT_EQ(Paths::dataPath(), fs::path(GAME_SOURCE_DIR) / "content");
    Paths::setDataPath("/elsewhere/content");
    EXPECT_EQ(Paths::dataPath(), fs::path("/elsewhere/content"));
    // Clears the override, which is static and would otherwise reach later tests.
    Paths::setDataPath({});
    EXPECT_EQ(Paths::dataPath(), fs::path(GAME_SOURCE_DIR) / "content");
}

TEST(Paths, FilesExistAndReadBackByteForByte) {
    test::TempFolder folder;
    // The length is given because the NUL at index 6 would end a plain literal. The line ends, the
    // NUL and the 0xff byte would show any text conversion.
    const std::string bytes("line\r\n\0\xff end", 12);
    ASSERT_TRUE(Paths::writeFile(folder / "a.bin", bytes));
    EXPECT_TRUE(Paths::fileExists(folder / "a.bin"));
    EXPECT_EQ(Paths::readFile(folder / "a.bin"), bytes);

    // Replaces 12 bytes with 7, so a tail left from the old contents would show.
    ASSERT_TRUE(Paths::writeFile(folder / "a.bin", "shorter"));
    EXPECT_EQ(Paths::readFile(folder / "a.bin"), "shorter");
    ASSERT_TRUE(Paths::writeFile(folder / "empty", ""));
    EXPECT_EQ(Paths::readFile(folder / "empty"), "");

    // A folder gets the same answers as a missing path, while the empty file above reads as an
    // empty string and not as nullopt.
    for (const fs::path& p : {folder / "missing", folder.path()}) {
        EXPECT_FALSE(Paths::fileExists(p)) << p;
        EXPECT_EQ(Paths::readFile(p), std::nullopt) << p;
    }
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.bin", "empty"})) << "no temp files left";
}

TEST(Paths, AFailedWriteLeavesTheOldFileAndNoTempFile) {
    plat::Log::setQuiet(true);
    test::TempFolder folder;
    ASSERT_TRUE(Paths::writeFile(folder / "save", "old contents"));

    // Cap the size of files this process may write, so the write fails midway.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Writing past the size limit raises SIGXFSZ, which ends the process by default; when it is
    // ignored, the write returns an error instead.
    signal(SIGXFSZ, SIG_IGN);
    rlimit cap = old;
    // Only the soft limit drops, so the process may raise it back afterwards. Four bytes is less
    // than either contents.
    cap.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &cap);
    bool written = Paths::writeFile(folder / "save", "new contents, longer than the cap");
    // Restored before the checks, so the cap cannot affect files that later code writes.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(written);
    EXPECT_EQ(Paths::readFile(folder / "save"), "old contents");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"save"});

    // The parent folder is not created for the caller; the write just fails.
    EXPECT_FALSE(Paths::writeFile(folder / "missing" / "save", "x"));
    fs::create_directories(folder / "dir" / "inside");
    EXPECT_FALSE(Paths::writeFile(folder / "dir", "x")) << "a folder in the way";
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"dir", "save"}));
    plat::Log::setQuiet(false);
}

// What a write killed midway leaves is removed by the next run's first write into that folder; files that only
// look alike stay, and so do temp files of the run's own writes in progress elsewhere.
TEST(Paths, TheFirstWriteIntoAFolderRemovesTempFilesOfInterruptedWrites) {
    plat::Log::setQuiet(true);
    test::TempFolder folder;
    const std::vector<std::string> stale = {"Skilloro5.db.tmp-a1B2c3", "Level.db.tmp-ZZZZZZ", "x.tmp-000000"};
    // A temp name is a non-empty name, ".tmp-" and exactly six letters or digits. These miss by
    // having one character, seven characters, nothing before the dot, or an underscore and an
    // exclamation mark among the six.
    const std::vector<std::string> kept = {"notes.tmp-1", "a.tmp-abcdefg", ".tmp-abcdef", "b.tmp-ab_cd!",
                                           "c.txt", "settings.db"};
    for (const auto& name : stale) ASSERT_TRUE(std::ofstream(folder / name) << "part");
    for (const auto& name : kept) ASSERT_TRUE(std::ofstream(folder / name) << "mine");
    // The name matches the temp pattern, but this is a folder, and the clean-up must leave it in
    // place.
    fs::create_directory(folder / "d.tmp-abcdef");

    // The files above were made with ofstream, so this is the first writeFile into the folder and
    // the one that triggers the clean-up.
    ASSERT_TRUE(Paths::writeFile(folder / "new.bin", "x"));
    std::vector<std::string> expected = kept;
    expected.push_back("d.tmp-abcdef");
    expected.push_back("new.bin");
    // Sorted to match the order in which entries() lists the names.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.entries(), expected);

    for (const auto& name : stale) EXPECT_TRUE(Paths::isTempFileName(name)) << name;
    for (const auto& name : kept) EXPECT_FALSE(Paths::isTempFileName(name)) << name;
    plat::Log::setQuiet(false);
}

TEST(Paths, ADatabaseMovedAsideTakesItsJournalsAlong) {
    test::TempFolder folder;
    const fs::path db = folder / "Level.db";
    std::string error;
    // With no database there, the result is nullopt just as for a failure, so the empty error text
    // is what tells the two apart.
    EXPECT_EQ(Paths::moveDatabaseAside(db, error), std::nullopt);
    EXPECT_EQ(error, "") << "nothing to move is no error";
    for (const char* suffix : {"", "-journal"}) ASSERT_TRUE(std::ofstream(db.string() + suffix) << suffix);
    ASSERT_TRUE(std::ofstream(db.string() + ".damaged-1") << "earlier");
    // Number 1 is taken by the earlier file, so the move uses 2 and leaves that file alone. The
    // journal gets the same new base name, which keeps it paired with its database.
    EXPECT_EQ(Paths::moveDatabaseAside(db, error), folder / "Level.db.damaged-2");
    EXPECT_EQ(folder.entries(),
              (std::vector<std::string>{"Level.db.damaged-1", "Level.db.damaged-2", "Level.db.damaged-2-journal"}));
}

}  // namespace
