// The settings store: values in memory, one SQLite table on disk, every save one transaction.
#include "platform/SettingsStore.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace plat {
namespace fs = std::filesystem;
namespace {

// The whole schema of a settings file; anything else in the file means it is not ours.
constexpr const char* kSchema = "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// A lock held by another connection is waited for this long. After that SQLite reports busy, which
// makes open end as Unavailable and makes a save fail with its changes still pending.
constexpr int kBusyTimeoutMs = 1000;

// Built on first use and returned by reference, so that current, setCurrent and resetCurrent all
// work on the same pointer.
std::unique_ptr<SettingsStore>& currentStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

// The link itself is looked at, not its target, so a link that points nowhere still counts as
// present.
bool pathPresent(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

void bindValue(SQLite::Statement& s, int index, int v) { s.bind(index, v); }
// A double holds every float exactly, and the value column has no declared type, so SQLite
// converts nothing: 2.0f is stored as a real and comes back as a float, not as an int.
void bindValue(SQLite::Statement& s, int index, float v) { s.bind(index, double(v)); }
void bindValue(SQLite::Statement& s, int index, const std::string& v) { s.bind(index, v); }

}  // namespace

// At most two attempts: the second follows only a Damaged verdict, after the file has been moved
// out of the way. Whatever happens the object is usable; without a database it works from memory
// and save returns false.
SettingsStore::SettingsStore(fs::path file, std::string vfs) : file_(std::move(file)), vfs_(std::move(vfs)) {
    std::string why;
    switch (open(why)) {
        case OpenResult::Opened: return;
        case OpenResult::Unavailable:
            Log::errorf("settings file {} {} ({}); settings will not be kept", file_.string(),
                        pathPresent(file_) ? "is in use or cannot be read now" : "cannot be created", why);
            return;
        case OpenResult::Damaged: break;
    }
    std::string error;
    if (auto aside = Paths::moveDatabaseAside(file_, error)) {
        Log::warningf("settings file {} is damaged or not ours ({}); moved to {}, starting empty", file_.string(),
                      why, aside->string());
    } else if (!error.empty()) {
        Log::errorf("settings file {} is damaged or not ours ({}) and cannot be moved aside: {}", file_.string(), why,
                    error);
    }
    // With the old file gone this creates a new one. If the move failed, the same file is examined
    // again, and db_ stays null when the verdict is the same.
    if (open(why) != OpenResult::Opened)
        Log::errorf("settings file {} cannot be created ({}); settings will not be kept", file_.string(), why);
}

SettingsStore::~SettingsStore() {
    if (!db_) return;
    // Closing copies the write-ahead log into the file and ignores a failure there: the copy is made here first,
    // so that a failing disk shows in the log. The log itself keeps the saves until the next open copies them.
    try {
        // PASSIVE copies what it can without waiting for other connections, so closing does not
        // hang on them.
        db_->execAndGet("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const std::exception& e) {
        // A save that failed has said so already.
        if (!saveFailed_) Log::errorf("settings file {}: wal_checkpoint at close failed: {}", file_.string(), e.what());
    }
}

// Checks go from the outside in: kind of path, page integrity, schema, and only then the settings
// that write to the file. `why` is set only when the result is not Opened.
SettingsStore::OpenResult SettingsStore::open(std::string& why) {
    // Closing the database here releases the file before the constructor tries to move it. The
    // values go too, since load may have thrown after reading some rows.
    auto fail = [&](OpenResult result, std::string reason) {
        why = std::move(reason);
        db_.reset();
        values_.clear();
        return result;
    };
    std::error_code ec;
    // This test follows links, unlike pathPresent, so a folder and a link to nowhere both end
    // here, while an absent path goes on to be created.
    if (pathPresent(file_) && !fs::is_regular_file(file_, ec)) return fail(OpenResult::Damaged, "not a file");
    try {
        db_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 kBusyTimeoutMs, vfs_);
        // SQLite opens a file without reading it, so a file of other content shows itself at this
        // first real read, by an exception with SQLITE_NOTADB. Damage found inside a real database
        // comes back as text instead of "ok".
        if (std::string check = db_->execAndGet("PRAGMA quick_check").getString(); check != "ok")
            return fail(OpenResult::Damaged, "integrity check: " + check);
        // The schema is judged before the journal mode is changed, because WAL mode is recorded in
        // the file and a foreign database must stay as it was.
        switch (schema()) {
            case Schema::Empty: db_->exec(kSchema); break;
            case Schema::Ours: break;
            case Schema::Foreign: return fail(OpenResult::Damaged, "not a settings file");
        }
        // A commit appends to the log without waiting for the disk; a killed process still loses none.
        db_->execAndGet("PRAGMA journal_mode=WAL");
        // Unlike the journal mode, this belongs to the connection and is not kept in the file, so
        // each open sets it.
        db_->exec("PRAGMA synchronous=NORMAL");
        load();
        return OpenResult::Opened;
    } catch (const SQLite::Exception& e) {
        // Only SQLite's own verdict on the bytes shows damage; busy, I/O, permission and memory errors do not.
        int code = e.getErrorCode() & 0xff;
        // The low byte is the primary code, so extended codes count as well: SQLITE_CORRUPT_VTAB
        // is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
        bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
        return fail(damaged ? OpenResult::Damaged : OpenResult::Unavailable, e.what());
    } catch (const std::exception& e) {
        return fail(OpenResult::Unavailable, e.what());
    }
}

// Ours: the settings table with its key and value columns, whatever indexes or statistics come with it.
SettingsStore::Schema SettingsStore::schema() const {
    // SQLite's own tables and indexes are left out of the count; the backslash makes the
    // underscore literal, as a bare one in LIKE matches any character.
    SQLite::Statement objects(*db_,
                              "SELECT type, name, tbl_name FROM sqlite_master WHERE NOT"
                              " (type IN ('table', 'index') AND name LIKE 'sqlite\\_%' ESCAPE '\\')");
    int count = 0;
    bool table = false;
    while (objects.executeStep()) {
        ++count;
        std::string type = objects.getColumn(0).getString();
        std::string name = objects.getColumn(1).getString();
        // An index on settings is accepted, but a view, a trigger or a second table makes the file
        // Foreign at once.
        if (type == "table" && name == "settings") table = true;
        else if (type != "index" || objects.getColumn(2).getString() != "settings") return Schema::Foreign;
    }
    if (count == 0) return Schema::Empty;
    if (!table) return Schema::Foreign;
    // pk is the column's place in the primary key, counted from 1, and 0 for a column outside it.
    SQLite::Statement columns(*db_, "SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid");
    std::vector<std::pair<std::string, int>> found;
    while (columns.executeStep()) found.emplace_back(columns.getColumn(0).getString(), columns.getColumn(1).getInt());
    // Names, order and number must all match, so a third column makes the file Foreign.
    const std::vector<std::pair<std::string, int>> ours = {{"key", 1}, {"value", 0}};
    return found == ours ? Schema::Ours : Schema::Foreign;
}

// A value of the file as one of ours: a 32-bit integer, a float or a text; the file comes from outside.
std::optional<SettingsStore::Value> SettingsStore::toValue(const SQLite::Column& c) {
    if (c.isInteger()) {
        int64_t v = c.getInt64();
        // An integer such as 3000000000 does not fit and falls through to the empty result rather
        // than being cut to 32 bits.
        if (v >= INT32_MIN && v <= INT32_MAX) return int(v);
    } else if (c.isFloat()) {
        double v = c.getDouble();
        // The range is tested first because converting a finite double beyond float's range is
        // undefined. Infinity converts properly and is kept.
        if (std::isinf(v) || std::fabs(v) <= FLT_MAX) return float(v);
    } else if (c.isText()) {
        return c.getString();
    }
    return std::nullopt;
}

// Skipped rows stay in the file: save touches only changed keys, so such a row goes when its key
// is written or deleted, or by deleteAll.
void SettingsStore::load() {
    SQLite::Statement rows(*db_, "SELECT key, value FROM settings");
    int skipped = 0;
    while (rows.executeStep()) {
        SQLite::Column key = rows.getColumn(0);
        auto value = toValue(rows.getColumn(1));
        if (key.isText() && value) values_[key.getString()] = std::move(*value);
        else ++skipped;
    }
    if (skipped) Log::warningf("settings file {}: skipped {} entries of no known type", file_.string(), skipped);
}

// Null means either an absent key or a value of another type. The pointer leads into values_ and
// holds only until that entry is changed or erased.
template <class T>
const T* SettingsStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int SettingsStore::getInt(std::string_view key, int def) const {
    const int* v = find<int>(key);
    return v ? *v : def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
    const float* v = find<float>(key);
    return v ? *v : def;
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::string(def);
}

// Looks at no type, so it can be true for a key whose getInt still gives the default.
bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// The new value may have another type than the old one. The key is marked even when the value is
// the same, so the next save writes it.
void SettingsStore::set(std::string_view key, Value value) {
    if (auto it = values_.find(key); it != values_.end()) it->second = std::move(value);
    else values_.emplace(key, std::move(value));
    changed_.emplace(key);
}

void SettingsStore::setInt(std::string_view key, int value) { set(key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void SettingsStore::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    // Marked even when no value was in memory, since the file may hold a row for this key that
    // load skipped.
    changed_.emplace(key);
}

void SettingsStore::deleteAll() {
    values_.clear();
    // The table-wide DELETE covers earlier changes. Keys set afterwards are marked again and
    // inserted after that DELETE.
    changed_.clear();
    cleared_ = true;
}

bool SettingsStore::save() {
    if (changed_.empty() && !cleared_) return true;
    if (!db_) {
        Log::errorf("settings not saved: {} is not open", file_.string());
        return false;
    }
    try {
        // Leaving the block without commit, as an exception does, rolls everything back.
        SQLite::Transaction transaction(*db_);
        if (cleared_) db_->exec("DELETE FROM settings");
        SQLite::Statement put(*db_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
        SQLite::Statement remove(*db_, "DELETE FROM settings WHERE key = ?");
        for (const std::string& key : changed_) {
            auto it = values_.find(key);
            // A changed key without a value in memory was deleted.
            SQLite::Statement& s = it == values_.end() ? remove : put;
            s.bind(1, key);
            if (it != values_.end()) std::visit([&](const auto& v) { bindValue(put, 2, v); }, it->second);
            s.exec();
            // A statement must be reset before it can be bound again for the next key.
            s.reset();
        }
        transaction.commit();
    } catch (const std::exception& e) {
        Log::errorf("settings not saved to {}: {}", file_.string(), e.what());
        saveFailed_ = true;
        return false;
    }
    saveFailed_ = false;
    // Pending changes are forgotten only after the commit; the failure path above returns with
    // them intact.
    changed_.clear();
    cleared_ = false;
    ++commits_;
    return true;
}

// The reference holds until setCurrent or resetCurrent destroys the store.
SettingsStore& SettingsStore::current() {
    auto& store = currentStore();
    if (!store) store = std::make_unique<SettingsStore>(Paths::persistentDataPath() / "settings.db");
    return *store;
}

// The previous store is destroyed without saving. After a null store, the next current() opens the
// default file.
void SettingsStore::setCurrent(std::unique_ptr<SettingsStore> store) { currentStore() = std::move(store); }

void SettingsStore::resetCurrent() { currentStore().reset(); }

}  // namespace plat
