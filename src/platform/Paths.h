// Where the game reads its content and keeps its files, and whole-file reads and atomic writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class Paths {
public:
    // The content folder (the application data path).
    static std::filesystem::path dataPath();
    static void setDataPath(std::filesystem::path p);

    // $XDG_DATA_HOME/skilloro/, else ~/.local/share/skilloro/; created on use. An override wins.
    static std::filesystem::path persistentDataPath();
    static void setPersistentDataPath(std::filesystem::path p);  // empty path: back to the default

    static bool fileExists(const std::filesystem::path& p);
    static std::optional<std::string> readFile(const std::filesystem::path& p);
    // Writes through a synced temp file in the same folder renamed into place; on failure the old file stays.
    // The first write into a folder removes the temp files that earlier runs, killed mid-write, left there.
    static bool writeFile(const std::filesystem::path& p, std::string_view bytes);
    // Whether a file name is one of writeFile's temp files ("<name>.tmp-XXXXXX").
    static bool isTempFileName(std::string_view name);

    // Renames a database file, with its journal, write-ahead log and shared-memory files, to
    // "<file>.damaged-<n>" (n one past the highest in use, so the highest is the latest). Gives the new name; nothing, with `error` set, when a
    // rename fails, and nothing with `error` empty when the file is absent.
    static std::optional<std::filesystem::path> moveDatabaseAside(const std::filesystem::path& file,
                                                                  std::string& error);
    // The same, but the file itself stays in place until a new one is renamed over it: its bytes go aside
    // through a hard link (or a copy), its journal, write-ahead log and shared-memory files are moved.
    static std::optional<std::filesystem::path> keepDatabaseAside(const std::filesystem::path& file,
                                                                  std::string& error);
    // Removes all but the `keep` latest files kept aside for `file` (with their journal files).
    static void pruneKeptAside(const std::filesystem::path& file, int keep);
    // Renames `from` over `to` and makes the rename durable; false, with `error` set, when it fails.
    static bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
};

}  // namespace plat
