// Typed game settings under text keys, kept in one SQLite table and committed on save, pause and quit.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace SQLite {
class Column;
class Database;
}  // namespace SQLite

namespace plat {

class SettingsStore {
public:
    // Opens or creates the file. One shown to be damaged or not ours is moved aside to "<file>.damaged-<n>" and
    // the store starts empty. One that is busy or cannot be read now (I/O, permission or memory errors) is left
    // as it is and the store runs in memory, saving nothing. `vfs` names an SQLite file layer other than the
    // default (tests inject faults).
    explicit SettingsStore(std::filesystem::path file, std::string vfs = {});
    // Does not save: writes since the last save are dropped. Copies the saves into the file; a failure there is
    // logged unless the last save failed and said so.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // An absent key, or one stored with another type, gives the default. Reads see unsaved writes.
    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = "") const;
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Commits every change since the last save in one transaction. On failure nothing of it is committed,
    // the changes stay pending for the next save, the error is logged and false comes back.
    bool save();
    // How many saves have written to the file since it was opened.
    int commits() const { return commits_; }
    void onApplicationPause() { save(); }
    void onApplicationQuit() { save(); }

    // The store game code uses; opened on first use at persistentDataPath()/"settings.db".
    static SettingsStore& current();
    static void setCurrent(std::unique_ptr<SettingsStore> store);
    static void resetCurrent();

private:
    using Value = std::variant<int, float, std::string>;
    enum class OpenResult { Opened, Unavailable, Damaged };
    enum class Schema { Empty, Ours, Foreign };

    OpenResult open(std::string& why);
    Schema schema() const;
    static std::optional<Value> toValue(const SQLite::Column& c);
    void load();
    void set(std::string_view key, Value value);
    template <class T>
    const T* find(std::string_view key) const;

    std::filesystem::path file_;
    std::string vfs_;
    std::unique_ptr<SQLite::Database> db_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;  // keys written or deleted since the last save
    bool cleared_ = false;                        // deleteAll since the last save
    int commits_ = 0;
    bool saveFailed_ = false;  // the last save failed (and logged why)
};

}  // namespace plat
