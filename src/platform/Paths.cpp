// Content and persistent-data folders, and file access through them.
#include "platform/Paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/Log.h"

namespace plat {
namespace fs = std::filesystem;
namespace {

// Folder look-ups take an override first, then the environment or a default. Writes go to a temp
// file beside the target, which is synced and renamed over it, so a reader finds either the old
// bytes or the new ones. Damaged databases are set aside under rising numbers that are read back
// from the folder listing, so no counter is stored. The state kept in memory is the two overrides
// and the set of folders already swept for stale temp files.
constexpr const char* kGameFolder = "skilloro";

fs::path& dataOverride() {
    static fs::path p;
    return p;
}

fs::path& persistentOverride() {
    static fs::path p;
    return p;
}

// An unset or empty variable counts as unset; XDG also says to ignore relative paths.
std::optional<fs::path> absoluteFromEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v || v[0] != '/') return std::nullopt;
    return fs::path(v);
}

fs::path homeFolder() {
    // HOME wins over the password database; with neither, the current folder is used.
    if (auto home = absoluteFromEnv("HOME")) return *home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// write may take only part of the bytes, so the loop drops what was taken and goes on. A signal's
// interruption is retried, and a zero return counts as failure so that the loop cannot spin.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself durable.
void syncFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool pathPresent(const fs::path& p) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as present and its
    // name as taken.
    return fs::exists(fs::symlink_status(p, ec));
}

// Removes the temp files of writes that never finished, once a run for each folder: before this run's first
// write into a folder, a temp file there was left by an earlier run.
void removeStaleTempFiles(const fs::path& dir) {
    static std::mutex lock;
    static std::set<std::string> cleaned;
    std::lock_guard<std::mutex> hold(lock);
    std::error_code ec;
    fs::path key = fs::absolute(dir, ec).lexically_normal();
    // The folder is marked before the scan, under the lock. A later write returns here, so it
    // cannot delete the temp file of another write in progress, and a second thread waits until
    // the sweep is over. The normalised absolute path makes different spellings of a folder count
    // once.
    if (!cleaned.insert(key.string()).second) return;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        std::error_code entryError;
        if (!Paths::isTempFileName(entry.path().filename().string()) || !entry.is_regular_file(entryError)) continue;
        if (fs::remove(entry.path(), entryError)) Log::infof("removed {}, left by an interrupted write", entry.path().string());
    }
}

constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempUniqueLength = 6;  // mkstemp's XXXXXX

}  // namespace

fs::path Paths::dataPath() {
    if (!dataOverride().empty()) return dataOverride();
    return fs::path(GAME_SOURCE_DIR) / "content";
}

void Paths::setDataPath(fs::path p) { dataOverride() = std::move(p); }

fs::path Paths::persistentDataPath() {
    fs::path p = persistentOverride();
    if (p.empty()) {
        auto xdg = absoluteFromEnv("XDG_DATA_HOME");
        p = (xdg ? *xdg : homeFolder() / ".local" / "share") / kGameFolder;
    }
    std::error_code ec;
    fs::create_directories(p, ec);
    // The path is returned even when creation failed, so the failure shows up again at the
    // caller's first read or write.
    if (ec) Log::errorf("cannot create the data folder {}: {}", p.string(), ec.message());
    return p;
}

void Paths::setPersistentDataPath(fs::path p) { persistentOverride() = std::move(p); }

bool Paths::fileExists(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<std::string> Paths::readFile(const fs::path& p) {
    // Keeps out folders, which an ifstream may open on Linux.
    if (!fileExists(p)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    // Reads to the end instead of trusting the file size, which is 0 for files under /proc. An
    // empty file gives an empty string, not nullopt.
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

bool Paths::isTempFileName(std::string_view name) {
    // At least one character must precede the mark: a.tmp-x1Y2z3 fits, while the 11 characters of
    // .tmp-x1Y2z3 do not.
    if (name.size() <= kTempMark.size() + kTempUniqueLength) return false;
    std::string_view unique = name.substr(name.size() - kTempUniqueLength);
    std::string_view mark = name.substr(name.size() - kTempUniqueLength - kTempMark.size(), kTempMark.size());
    return mark == kTempMark && std::all_of(unique.begin(), unique.end(), [](unsigned char c) { return std::isalnum(c); });
}

bool Paths::writeFile(const fs::path& p, std::string_view bytes) {
    fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    removeStaleTempFiles(dir);
    std::string temp = (dir / (p.filename().string() + std::string(kTempMark) + "XXXXXX")).string();
    // mkstemp replaces the X's inside temp, so the later rename and unlink use the real name. It
    // creates the file for the owner alone, and the rename carries that mode to the target.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::errorf("cannot write {}: {}", p.string(), std::strerror(errno));
        return false;
    }
    // The bytes are synced before the rename; otherwise a crash could leave the final name on
    // incomplete data.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), p.c_str()) == 0;
    if (!ok) {
        Log::errorf("cannot write {}: {}", p.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(dir);
    return true;
}

namespace {

constexpr const char* kJournalSuffixes[] = {"-journal", "-wal", "-shm"};

// The numbers n of the "<file>.damaged-<n>" files (journal files included) beside `file`.
std::set<long> asideNumbers(const fs::path& file) {
    std::set<long> numbers;
    const std::string prefix = file.filename().string() + ".damaged-";
    std::error_code ec;
    fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        std::string rest = name.substr(prefix.size());
        // Reads only the leading digits, so 12-wal counts as 12 together with its main file. Nine
        // digits at most keep stol within range.
        std::size_t digits = 0;
        while (digits < rest.size() && digits < 9 && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
        if (digits > 0) numbers.insert(std::stol(rest.substr(0, digits)));
    }
    return numbers;
}

std::string nextAsideName(const fs::path& file) {
    std::set<long> taken = asideNumbers(file);
    // Gaps are not refilled: with 1 and 3 taken the next is 4, so a higher number stays the later
    // one.
    long n = taken.empty() ? 1 : *taken.rbegin() + 1;
    while (pathPresent(file.string() + ".damaged-" + std::to_string(n))) ++n;
    return file.string() + ".damaged-" + std::to_string(n);
}

// Moves the journal files of `file` along with it to `aside`: left behind, they would be played back into the
// new file.
bool moveJournals(const fs::path& file, const std::string& aside, std::string& error) {
    for (const char* suffix : kJournalSuffixes) {
        std::string from = file.string() + suffix;
        std::error_code ec;
        if (pathPresent(from)) fs::rename(from, aside + suffix, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    return true;
}

// The file's bytes go to the next "<file>.damaged-<n>", by a rename, or by a hard link (else a copy) that leaves
// the file in place; its journal files are moved along.
std::optional<fs::path> putAside(const fs::path& file, bool leaveInPlace, std::string& error) {
    // Cleared first, so that an absent file gives nullopt with an empty error, which callers can
    // tell from a failure.
    error.clear();
    if (!pathPresent(file)) return std::nullopt;
    std::string aside = nextAsideName(file);
    std::error_code ec;
    if (!leaveInPlace) {
        fs::rename(file, aside, ec);
    } else {
        // A link shares the old bytes without copying them. Renaming a new file over the original
        // then changes only that name, but writing into the original in place would change the
        // kept file too.
        fs::create_hard_link(file, aside, ec);
        if (ec) {
            ec.clear();
            fs::copy_file(file, aside, ec);
            // A separate code, so that removing a partial copy does not overwrite the copy's own
            // error.
            std::error_code ignored;
            if (ec) fs::remove(aside, ignored);
        }
    }
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    if (!moveJournals(file, aside, error)) return std::nullopt;
    return fs::path(aside);
}

}  // namespace

std::optional<fs::path> Paths::moveDatabaseAside(const fs::path& file, std::string& error) {
    return putAside(file, false, error);
}

std::optional<fs::path> Paths::keepDatabaseAside(const fs::path& file, std::string& error) {
    return putAside(file, true, error);
}

void Paths::pruneKeptAside(const fs::path& file, int keep) {
    std::set<long> numbers = asideNumbers(file);
    int surplus = static_cast<int>(numbers.size()) - keep;
    // The set is ascending, so the oldest go first: with 1, 2 and 5 and keep at 2, the surplus is
    // 1 and only number 1 is removed. A keep at or above the count removes nothing.
    for (auto it = numbers.begin(); surplus > 0 && it != numbers.end(); ++it, --surplus) {
        std::string aside = file.string() + ".damaged-" + std::to_string(*it);
        std::error_code ec;
        fs::remove(aside, ec);
        for (const char* suffix : kJournalSuffixes) fs::remove(aside + suffix, ec);
    }
}

bool Paths::replaceFile(const fs::path& from, const fs::path& to, std::string& error) {
    // Both paths must be on one file system, or rename fails. Only the target's folder is synced
    // afterwards; the bytes of `from` are not synced here.
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    syncFolder(to.has_parent_path() ? to.parent_path() : fs::path("."));
    return true;
}

}  // namespace plat
