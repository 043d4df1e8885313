// The settings store: values in memory, one SQLite table on disk, every save one transaction.
#include "platform/SettingsStore.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace plat {
namespace fs = std::filesystem;
namespace {

// The whole schema of a settings file; anything else in the file means it is not ours.
constexpr const char* kSchema = "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr int kBusyTimeoutMs = 1000;

std::unique_ptr<SettingsStore>& currentStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

bool pathPresent(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

void bindValue(SQLite::Statement& s, int index, int v) { s.bind(index, v); }
void bindValue(SQLite::Statement& s, int index, float v) { s.bind(index, double(v)); }
void bindValue(SQLite::Statement& s, int index, const std::string& v) { s.bind(index, v); }

}  // namespace

SettingsStore::SettingsStore(fs::path file, std::string vfs) : file_(std::move(file)), vfs_(std::move(vfs)) {
    std::string why;
    switch (open(why)) {
        case OpenResult::Opened: return;
        case OpenResult::Busy:
            Log::errorf("settings file {} is in use ({}); settings will not be kept", file_.string(), why);
            return;
        case OpenResult::Damaged: break;
    }
    moveAside(why);
    if (open(why) != OpenResult::Opened)
        Log::errorf("settings file {} cannot be created ({}); settings will not be kept", file_.string(), why);
}

SettingsStore::~SettingsStore() = default;

SettingsStore::OpenResult SettingsStore::open(std::string& why) {
    try {
        db_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 kBusyTimeoutMs, vfs_);
        if (std::string check = db_->execAndGet("PRAGMA quick_check").getString(); check != "ok")
            throw std::runtime_error("integrity check: " + check);

        SQLite::Statement schema(*db_, "SELECT type, name, sql FROM sqlite_master");
        int objects = 0;
        bool ours = false;
        while (schema.executeStep()) {
            ++objects;
            ours = schema.getColumn(0).getString() == "table" && schema.getColumn(1).getString() == "settings" &&
                   schema.getColumn(2).getString() == kSchema;
        }
        if (objects == 0) db_->exec(kSchema);
        else if (objects > 1 || !ours) throw std::runtime_error("not a settings file");

        load();
        return OpenResult::Opened;
    } catch (const std::exception& e) {
        why = e.what();
        db_.reset();
        values_.clear();
        auto* sqlError = dynamic_cast<const SQLite::Exception*>(&e);
        bool busy = sqlError && (sqlError->getErrorCode() == SQLITE_BUSY || sqlError->getErrorCode() == SQLITE_LOCKED);
        return busy ? OpenResult::Busy : OpenResult::Damaged;
    }
}

// A value of the file as one of ours: a 32-bit integer, a float or a text; the file comes from outside.
std::optional<SettingsStore::Value> SettingsStore::toValue(const SQLite::Column& c) {
    if (c.isInteger()) {
        int64_t v = c.getInt64();
        if (v >= INT32_MIN && v <= INT32_MAX) return int(v);
    } else if (c.isFloat()) {
        double v = c.getDouble();
        if (std::isinf(v) || std::fabs(v) <= FLT_MAX) return float(v);
    } else if (c.isText()) {
        return c.getString();
    }
    return std::nullopt;
}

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

void SettingsStore::moveAside(std::string_view why) {
    if (!pathPresent(file_)) return;
    int n = 1;
    while (pathPresent(file_.string() + ".damaged-" + std::to_string(n))) ++n;
    std::string aside = file_.string() + ".damaged-" + std::to_string(n);
    // The journal goes along: left behind, it would be played back into the new file.
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::string from = file_.string() + suffix;
        if (pathPresent(from)) fs::rename(from, aside + suffix, ec);
        if (ec) {
            Log::errorf("settings file {} is damaged or unreadable ({}) and cannot be moved aside: {}",
                        file_.string(), why, ec.message());
            return;
        }
    }
    Log::warningf("settings file {} is damaged or unreadable ({}); moved to {}, starting empty", file_.string(),
                  why, aside);
}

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

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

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
    changed_.emplace(key);
}

void SettingsStore::deleteAll() {
    values_.clear();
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
        SQLite::Transaction transaction(*db_);
        if (cleared_) db_->exec("DELETE FROM settings");
        SQLite::Statement put(*db_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
        SQLite::Statement remove(*db_, "DELETE FROM settings WHERE key = ?");
        for (const std::string& key : changed_) {
            auto it = values_.find(key);
            SQLite::Statement& s = it == values_.end() ? remove : put;
            s.bind(1, key);
            if (it != values_.end()) std::visit([&](const auto& v) { bindValue(put, 2, v); }, it->second);
            s.exec();
            s.reset();
        }
        transaction.commit();
    } catch (const std::exception& e) {
        Log::errorf("settings not saved to {}: {}", file_.string(), e.what());
        return false;
    }
    changed_.clear();
    cleared_ = false;
    return true;
}

SettingsStore& SettingsStore::current() {
    auto& store = currentStore();
    if (!store) store = std::make_unique<SettingsStore>(Paths::persistentDataPath() / "settings.db");
    return *store;
}

void SettingsStore::setCurrent(std::unique_ptr<SettingsStore> store) { currentStore() = std::move(store); }

void SettingsStore::resetCurrent() { currentStore().reset(); }

}  // namespace plat
