// Connections to a level database file: hardened before their first statement, through the one file layer.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace SQLite {
class Database;
}

class DatabaseConnection {
public:
    static constexpr int kLevelCount = 280;

    // A hardened connection to `file` with SQLite's open flags, without any check; throws what SQLite throws.
    static std::shared_ptr<SQLite::Database> open(const std::filesystem::path& file, int flags);
    // Trusts nothing in the file's schema: SQLite's defensive mode on, trusted_schema off.
    static void harden(SQLite::Database& db);
    // The SQLite file layer every connection goes through; empty for the default (tests inject faults).
    static std::string& fileLayer();
};
