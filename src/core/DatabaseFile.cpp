// Finding, copying, checking and opening the level database file.
#include "core/DatabaseFile.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "core/DatabaseConnection.h"
#include "core/GameConstan.h"
#include "core/ProgressCarry.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

namespace fs = std::filesystem;
using plat::Log;

namespace {

// The tables the game reads, with the columns it reads by position (so at least that many) and by name.
struct TableShape {
    const char* name;
    int minColumns;
    std::vector<std::string> named;
};

const std::vector<TableShape>& tableShapes() {
    static const std::vector<TableShape> shapes = {
        {"GamePlay", 16, {"levels", "star", "unlock"}},
        {"TimeInitCus", 4, {"levels"}},
        {"Food", 4, {"levels"}},
        {"Upgrade", 7, {"idproduct", "rank"}},
        {"UpgradeRestaurant2", 7, {"idproduct", "rank"}},
        {"UpgradeRestaurant3", 7, {"idproduct", "rank"}},
        {"UpgradeRestaurant4", 7, {"idproduct", "rank"}},
        {"UpgradeRestaurant5", 7, {"idproduct", "rank"}},
        {"UpgradeRestaurant6", 7, {"idproduct", "rank"}},
        {"UpgradeRestaurant7", 7, {"idproduct", "rank"}},
        {"MISSION", 7, {"content", "cur_result", "is_finish", "is_done"}},
    };
    return shapes;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

struct Verdict {
    enum Kind { Fit, Unfit, Busy } kind = Fit;
    std::string why;
};

Verdict unfit(std::string why) { return {Verdict::Unfit, std::move(why)}; }

// Whether a table is one the game reads; table names are matched as SQLite matches them, without case.
bool isGameTable(const std::string& name) {
    const std::string wanted = lower(name);
    return std::any_of(tableShapes().begin(), tableShapes().end(),
                       [&](const TableShape& t) { return lower(t.name) == wanted; });
}

// What the schema holds, read in two statements: each table's columns (names in lower case) and whether any object
// is foreign to the game. A trigger or a view would run with every read or write the game makes.
struct Schema {
    std::map<std::string, std::set<std::string>> columns;  // by table name in lower case (names are unique so)
    std::optional<std::string> foreign;
};

Schema readSchema(SQLite::Database& db) {
    Schema schema;
    SQLite::Statement objects(db, "SELECT type, name, tbl_name FROM sqlite_master");
    while (objects.executeStep()) {
        std::string type = objects.getColumn(0).getString();
        std::string name = objects.getColumn(1).getString();
        bool internal = lower(name).rfind("sqlite_", 0) == 0 && (type == "table" || type == "index");
        bool fits = internal || (type == "table" && isGameTable(name)) ||
                    (type == "index" && isGameTable(objects.getColumn(2).getString()));
        if (!fits) {
            schema.foreign = fmt::format("the schema holds the {} {}, which the game does not use", type, name);
            return schema;
        }
    }
    SQLite::Statement columns(
        db, "SELECT m.name, p.name FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p WHERE m.type = 'table'");
    while (columns.executeStep()) {
        schema.columns[lower(columns.getColumn(0).getString())].insert(lower(columns.getColumn(1).getString()));
    }
    return schema;
}

// The first shape the schema lacks, in the order of the game's tables.
std::optional<std::string> missingShape(const Schema& schema) {
    for (const TableShape& t : tableShapes()) {
        auto it = schema.columns.find(lower(t.name));
        if (it == schema.columns.end()) return std::string("no table ") + t.name;
        const int count = static_cast<int>(it->second.size());
        if (count < t.minColumns)
            return fmt::format("table {} has {} columns, the game reads {}", t.name, count, t.minColumns);
        for (const std::string& n : t.named)
            if (!it->second.count(n)) return fmt::format("table {} has no column {}", t.name, n);
    }
    return std::nullopt;
}

// How many of the levels 1 to kLevelCount have a GamePlay row, each looked up with the game's own query, so that
// the column's declared type plays the same part.
int levelsPresent(SQLite::Database& db) {
    SQLite::Statement level(db, "SELECT 1 FROM GamePlay WHERE LEVELS = ? LIMIT 1");
    int found = 0;
    for (int n = 1; n <= DatabaseFile::kLevelCount; ++n) {
        level.bind(1, n);
        if (level.executeStep()) ++found;
        level.reset();
    }
    return found;
}

bool pathPresent(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The check of a file as stat found it (null when stat failed); a fit file's connection comes back too (read-only
// and hardened), for the readers to keep.
Verdict checkNow(const fs::path& file, const struct stat* found, std::shared_ptr<SQLite::Database>& connection) {
    if (!found || !S_ISREG(found->st_mode)) return unfit("no such file");
    if (found->st_size == 0) return unfit("the file is empty");
    try {
        auto db = DatabaseConnection::open(file, SQLite::OPEN_READONLY);
        {
            // One read transaction for the whole check: the file is locked and its header read once.
            SQLite::Transaction reading(*db);
            std::string verdict = db->execAndGet("PRAGMA quick_check").getString();
            if (verdict != "ok") return unfit("quick_check: " + verdict);
            Schema schema = readSchema(*db);
            if (schema.foreign) return unfit(*schema.foreign);
            if (auto missing = missingShape(schema)) return unfit(*missing);
            int found = levelsPresent(*db);
            if (found != DatabaseFile::kLevelCount)
                return unfit(fmt::format("GamePlay has rows for {} of the {} levels", found, DatabaseFile::kLevelCount));
            reading.commit();
        }
        connection = std::move(db);
    } catch (const SQLite::Exception& e) {
        // A file another connection holds is in use, not damaged; one whose journal cannot be played back now, or
        // that the disk or memory fails to give, may read at the next try. Only SQLite's verdict on the bytes
        // shows damage.
        int code = e.getErrorCode() & 0xff;
        int extended = e.getExtendedErrorCode();
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_IOERR || code == SQLITE_NOMEM ||
            extended == SQLITE_READONLY_ROLLBACK || extended == SQLITE_READONLY_RECOVERY)
            return {Verdict::Busy, e.what()};
        return unfit(e.what());
    } catch (const std::exception& e) {
        return unfit(e.what());
    }
    return {};
}

// The shared read connection and the file it was opened on.
struct KeptReader {
    std::string path;
    struct stat file {};
    std::shared_ptr<SQLite::Database> db;
};

KeptReader& keptReader() {
    static KeptReader kept;
    return kept;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

struct KeptCheck {
    struct stat file {};
    Verdict verdict;
};

std::map<std::string, KeptCheck>& keptChecks() {
    static std::map<std::string, KeptCheck> kept;
    return kept;
}

// The bytes of the local copy that last passed the full check, remembered across launches in a file beside it:
// the same bytes pass again, so a launch that finds them unchanged (same size, same hash of every byte) opens
// the copy without checking it again. Any change, a damaged page as much as a write of the game, checks again.
struct PassedBytes {
    std::uintmax_t size = 0;
    std::size_t hash = 0;
};

// A larger local copy is checked in full at each launch rather than read whole to be hashed.
constexpr off_t kMostHashedBytes = 64 << 20;

// Names what the check asks and the SQLite that made it: a new check or library checks the copy again.
std::string passedTag() { return fmt::format("level-check 1 sqlite {}", sqlite3_libversion_number()); }

fs::path passedRecord(const fs::path& file) { return fs::path(file.string() + ".checked"); }

// The record as this launch knows it: read from its file at the first look.
struct KeptPassed {
    std::string file;  // the copy it was read for; empty until then
    std::optional<PassedBytes> bytes;
};

KeptPassed& keptPassed() {
    static KeptPassed kept;
    return kept;
}

std::optional<PassedBytes> lastPassed(const fs::path& file) {
    KeptPassed& kept = keptPassed();
    if (kept.file != file.string()) {
        kept = {file.string(), std::nullopt};
        std::ifstream in(passedRecord(file));
        std::string tag;
        PassedBytes p;
        if (std::getline(in, tag) && tag == passedTag() && in >> p.size >> p.hash) kept.bytes = p;
    }
    return kept.bytes;
}

void rememberPassed(const fs::path& file, const PassedBytes& bytes) {
    keptPassed() = {file.string(), bytes};
    // Not synced: a record lost or torn only means one more full check.
    std::ofstream out(passedRecord(file), std::ios::trunc);
    out << passedTag() << '\n' << bytes.size << ' ' << bytes.hash << '\n';
    out.close();
    if (!out) Log::warningf("cannot note the checked bytes in {}; the next launch checks the copy again",
                            passedRecord(file).string());
}

// The check, or its kept result while the file is the one it was made on (same file, size and modification time).
// A fit file's checked connection becomes the readers' kept one, so that the first read opens nothing more.
Verdict inspect(const fs::path& file) {
    // A write killed or failed midway leaves its journal: played back, the file is as the last finished write
    // left it. Read-only, the check and the readers could not open it at all.
    DatabaseFile::settle(file);
    struct stat now {};
    std::shared_ptr<SQLite::Database> checked;
    if (::stat(file.c_str(), &now) != 0) {
        keptChecks().erase(file.string());
        return checkNow(file, nullptr, checked);
    }
    auto it = keptChecks().find(file.string());
    if (it != keptChecks().end() && sameFile(it->second.file, now)) return it->second.verdict;

    // The local copy, unchanged since it last passed, needs no check beyond its bytes: only its connection.
    std::optional<PassedBytes> bytes;
    bool passedBefore = false;
    if (file == DatabaseFile::localPath() && S_ISREG(now.st_mode) && now.st_size <= kMostHashedBytes) {
        if (std::optional<std::string> content = plat::Paths::readFile(file))
            bytes = PassedBytes{content->size(), std::hash<std::string_view>{}(*content)};
        std::optional<PassedBytes> passed = lastPassed(file);
        passedBefore = bytes && passed && bytes->size == passed->size && bytes->hash == passed->hash;
    }
    Verdict found;
    if (passedBefore) {
        try {
            checked = DatabaseConnection::open(file, SQLite::OPEN_READONLY);
        } catch (const std::exception&) {
            passedBefore = false;  // checked in full below
        }
    }
    if (!passedBefore) found = checkNow(file, &now, checked);
    if (found.kind != Verdict::Busy) keptChecks()[file.string()] = KeptCheck{now, found};
    if (checked) keptReader() = {file.string(), now, std::move(checked)};
    if (found.kind == Verdict::Fit && bytes && !passedBefore) rememberPassed(file, *bytes);
    return found;
}

}  // namespace

fs::path DatabaseFile::packedPath() { return plat::Paths::dataPath() / GameConstan::dataName; }

fs::path DatabaseFile::localPath() { return plat::Paths::persistentDataPath() / GameConstan::dataName; }

std::optional<std::string> DatabaseFile::problem(const fs::path& file) {
    Verdict v = inspect(file);
    if (v.kind == Verdict::Fit) return std::nullopt;
    return v.why;
}

void DatabaseFile::forgetChecks() {
    keptChecks().clear();
    keptReader() = {};
    keptPassed() = {};
}

void DatabaseFile::settle(const fs::path& file) {
    if (!pathPresent(fs::path(file.string() + "-journal"))) return;
    try {
        DatabaseConnection::open(file, SQLite::OPEN_READWRITE)->execAndGet("SELECT count(*) FROM sqlite_master");
    } catch (const std::exception& e) {
        Log::warningf("the journal beside {} cannot be played back: {}", file.string(), e.what());
    }
}

void DatabaseFile::setFileLayer(std::string vfs) {
    forgetChecks();
    DatabaseConnection::fileLayer() = std::move(vfs);
}

namespace {

// Writes the packed database to `file`; false after a log line.
bool writePacked(const fs::path& file) {
    fs::path packed = DatabaseFile::packedPath();
    std::optional<std::string> bytes = plat::Paths::readFile(packed);
    if (!bytes || bytes->empty()) {
        Log::errorf("cannot read the packed level database {}", packed.string());
        return false;
    }
    if (!plat::Paths::writeFile(file, *bytes)) return false;  // the write logs why
    if (std::optional<std::string> still = DatabaseFile::problem(file)) {
        Log::errorf("the packed level database {} is unusable ({})", packed.string(), *still);
        return false;
    }
    return true;
}

void removeWithJournals(const fs::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(file.string() + suffix, ec);
}

// The failing local copy that holds the player's progress is replaced by the packed one with that progress: the
// new copy is made beside it, the progress carried into it, the old bytes kept aside and the new copy renamed over
// the old. A kill at any moment leaves the old copy or the new one, whole, in place.
bool replaceKeepingProgress(const fs::path& local, const std::string& why) {
    const fs::path fresh = local.string() + ".fresh";
    removeWithJournals(fresh);  // what a killed replacement left
    if (!writePacked(fresh) || !ProgressCarry::carry(local, fresh)) {
        removeWithJournals(fresh);
        Log::errorf("the local level database {} is unusable ({}) and stays as it is", local.string(), why);
        return false;
    }
    std::string error;
    std::optional<fs::path> aside = plat::Paths::keepDatabaseAside(local, error);
    if (!aside) {
        removeWithJournals(fresh);
        Log::errorf("the local level database {} is unusable ({}) and cannot be kept aside: {}", local.string(), why,
                    error);
        return false;
    }
    if (!plat::Paths::replaceFile(fresh, local, error)) {
        removeWithJournals(fresh);
        Log::errorf("the local level database {} is unusable ({}) and cannot be replaced: {}", local.string(), why,
                    error);
        return false;
    }
    Log::warningf("the local level database {} is unusable ({}); kept as {}, copied the packed one again",
                  local.string(), why, aside->string());
    plat::Paths::pruneKeptAside(local, DatabaseFile::kKeptAside);
    if (std::optional<std::string> still = DatabaseFile::problem(local)) {
        Log::errorf("the new local level database {} is unusable ({})", local.string(), *still);
        return false;
    }
    return true;
}

}  // namespace

bool DatabaseFile::ensureLocalCopy() {
    fs::path local = localPath();
    Verdict verdict = inspect(local);
    if (verdict.kind == Verdict::Fit) return true;
    if (verdict.kind == Verdict::Busy) {
        // Copying over it would throw away what was written to it; the statements will report the lock.
        Log::warningf("the local level database {} is in use or cannot be read now ({})", local.string(),
                      verdict.why);
        return true;
    }
    std::error_code ec;
    if (plat::Paths::fileExists(local) && fs::file_size(local, ec) > 0) return replaceKeepingProgress(local, verdict.why);
    if (plat::Paths::fileExists(local)) {
        Log::warningf("the local level database {} is unusable ({}); copying the packed one again", local.string(),
                      verdict.why);
    } else {
        Log::infof("copying the packed level database to {}", local.string());
    }
    return writePacked(local);
}

bool DatabaseFile::adoptDownload(const fs::path& incoming, const fs::path& target) {
    // The download comes from outside: nothing is written into it before it passed the check.
    if (std::optional<std::string> why = problem(incoming)) {
        Log::warningf("the downloaded level database {} is not used: {}", incoming.string(), Log::excerpt(*why));
        return false;
    }
    const Choice inUse = choose();
    if (plat::Paths::fileExists(inUse.path) && !ProgressCarry::carry(inUse.path, incoming)) return false;
    // Journal files left beside the target belong to the copy it replaces: never played back into the new one.
    std::error_code ec;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) fs::remove(target.string() + suffix, ec);
    std::string error;
    if (!plat::Paths::replaceFile(incoming, target, error)) {
        Log::warningf("Cannot move the download {} into place: {}", incoming.string(), error);
        return false;
    }
    return true;
}

DatabaseFile::Choice DatabaseFile::choose() {
    plat::SettingsStore& store = plat::SettingsStore::current();
    if (store.hasKey(GameConstan::PATH_DATABASE)) {
        fs::path downloaded = store.getString(GameConstan::PATH_DATABASE);
        if (!plat::Paths::fileExists(downloaded))
            Log::infof("the downloaded level database {} is gone; reading the local copy", downloaded.string());
        else if (std::optional<std::string> why = problem(downloaded))
            Log::warningf("the downloaded level database {} fails its check ({}); reading the local copy",
                          downloaded.string(), *why);
        else
            return {downloaded, true};
    }
    return {localPath(), false};
}

std::shared_ptr<SQLite::Database> DatabaseFile::open(Access access, SourceLog log) {
    try {
        bool localUsable = ensureLocalCopy();
        Choice choice = choose();
        if (log == SourceLog::Logged)
            Log::info(choice.downloaded ? "READ DB FROM DOWNLOAD LOCALTION" : "READ DB FROM ASSET");
        if (!choice.downloaded && !localUsable) {
            Log::error("no usable level database to open");
            return nullptr;
        }
        int flags = access == Access::Write ? SQLite::OPEN_READWRITE : SQLite::OPEN_READONLY;
        // A reader takes the kept connection while it reads the same file; a replaced or changed file (a new
        // copy, a download, a write) gets a new one.
        struct stat file {};
        const bool known = access == Access::Read && ::stat(choice.path.c_str(), &file) == 0;
        KeptReader& kept = keptReader();
        if (known && kept.db && kept.path == choice.path.string() && sameFile(kept.file, file)) return kept.db;
        auto db = DatabaseConnection::open(choice.path, flags);
        if (known) kept = {choice.path.string(), file, db};
        return db;
    } catch (const std::exception& e) {
        Log::errorf("cannot open the level database: {}", e.what());
        return nullptr;
    }
}

bool DatabaseFile::run(std::shared_ptr<SQLite::Database> db, std::string_view what,
                       const std::function<void(SQLite::Database&)>& work) {
    if (!db) {
        Log::errorf("{}: nothing read or written, the level database is not open", what);
        return false;
    }
    try {
        work(*db);
        return true;
    } catch (const std::exception& e) {
        Log::errorf("{}: {} ({})", what, e.what(), db->getFilename());
        return false;
    }
}
