// Hardened connections to the level database.
#include "core/DatabaseConnection.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

// Opens a SQLite file through the shared layer name and hardens the handle before handing it out,
// so no caller's statement runs ahead of those settings.
std::shared_ptr<SQLite::Database> DatabaseConnection::open(const std::filesystem::path& file, int flags) {
    auto db = std::make_shared<SQLite::Database>(file.string(), flags, 0, fileLayer());
    harden(*db);
    return db;
}

void DatabaseConnection::harden(SQLite::Database& db) {
    sqlite3* handle = db.getHandle();
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

std::string& DatabaseConnection::fileLayer() {
    // Handed out by reference: assigning to it affects later opens only.
    static std::string vfs;
    return vfs;
}
