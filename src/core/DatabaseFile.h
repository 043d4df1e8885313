// The level database file: the packed file, its local copy, the downloaded copy, their check and the opening.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/DatabaseConnection.h"

namespace SQLite {
class Database;
}

class DatabaseFile {
public:
    enum class Access { Read, Write };
    // The station controllers of restaurants 2 to 7 log which file they read.
    enum class SourceLog { Quiet, Logged };

    // The database packed with the game, in the content folder.
    static std::filesystem::path packedPath();
    // The local copy, in the persistent data folder (the content folder may be read-only).
    static std::filesystem::path localPath();

    // Copies the packed database to the local path, through a temp file and a rename, when the local copy is
    // missing, empty or fails the check. A failing copy that holds anything is kept aside (the latest three are
    // kept) and the player's progress is carried from it into the new copy before the new copy takes its place;
    // when that cannot be done the failing copy stays as it was. True when a usable local copy is in place.
    static bool ensureLocalCopy();
    static constexpr int kKeptAside = 3;

    struct Choice {
        std::filesystem::path path;
        bool downloaded = false;
    };
    // The downloaded copy named under "PATH_DATABASE" when that file exists and passes the check, otherwise the
    // local copy; a log line says why a named download is passed over.
    static Choice choose();

    // Makes a download the copy in use at `target`: once it passed the check, carries the player's progress from
    // the copy in use into it, then renames it over `target`. False, after a log line, when any of it fails; the
    // copy in use is then as it was and the download stays where it is.
    static bool adoptDownload(const std::filesystem::path& incoming, const std::filesystem::path& target);

    // The open procedure every reader and writer of the level database follows. Never creates a file; gives
    // nullptr, after a log line, when no usable database could be opened. Readers share one connection while
    // the chosen file is the one it was opened on (same path, same file, same size and modification time).
    static std::shared_ptr<SQLite::Database> open(Access access = Access::Read, SourceLog log = SourceLog::Quiet);

    // Runs statements on a connection the open procedure gave. With no connection it reads and writes nothing;
    // a statement that fails ends the work there. Both log (once, with `what` and the file) and give false.
    static bool run(std::shared_ptr<SQLite::Database> db, std::string_view what,
                    const std::function<void(SQLite::Database&)>& work);

    // What makes a file unfit to serve as the level database, or nothing when it is fit: it must open read-only,
    // pass PRAGMA quick_check, hold the tables and columns the game reads and nothing but them and their indexes
    // (no trigger, no view), and a GamePlay row for each of the 280 levels. The result is kept until the file is
    // replaced or its size or modification time changes; a fit file's connection serves the readers next. The
    // bytes of a local copy that passed are noted beside it ("<name>.checked"): at a later launch the same bytes
    // pass without the full check, and any other bytes get it.
    static std::optional<std::string> problem(const std::filesystem::path& file);
    // Forgets the kept check results, the kept read connection and the note of passed bytes, as at a launch.
    static void forgetChecks();
    // Plays back the journal a write that never finished left beside the file (a read-only connection cannot);
    // nothing when there is none or it cannot be done.
    static void settle(const std::filesystem::path& file);
    // The SQLite file layer every connection to the level database goes through; empty for the default (tests
    // inject faults). Forgets the kept checks and connection.
    static void setFileLayer(std::string vfs);

    static constexpr int kLevelCount = DatabaseConnection::kLevelCount;
};
