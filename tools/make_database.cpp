// Build tool: runs the level database's SQL sources in the given order into a fresh SQLite file.
//
//   make_database OUT.db FIRST.sql [MORE.sql ...]
//
// The file is written under a temporary name beside OUT.db and renamed into place once it is
// complete and passes an integrity check, so a reader (or a parallel build) never sees half a file.

#include <SQLiteCpp/SQLiteCpp.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("error while reading " + path.string());
    return text.str();
}

void build(const fs::path& file, const std::vector<fs::path>& sources) {
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA journal_mode=DELETE");
    SQLite::Transaction transaction(db);
    for (const auto& source : sources) {
        try {
            db.exec(readFile(source));
        } catch (const SQLite::Exception& e) {
            throw std::runtime_error(source.string() + ": " + e.what());
        }
    }
    transaction.commit();
    const std::string check = db.execAndGet("PRAGMA integrity_check").getString();
    if (check != "ok") throw std::runtime_error("integrity check: " + check);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_database OUT.db FIRST.sql [MORE.sql ...]\n";
        return 2;
    }
    const fs::path out = argv[1];
    const std::vector<fs::path> sources(argv + 2, argv + argc);
    const fs::path temp = out.string() + ".tmp" + std::to_string(::getpid());

    std::error_code ignored;
    fs::remove(temp, ignored);
    try {
        build(temp, sources);
        fs::rename(temp, out);
    } catch (const std::exception& e) {
        fs::remove(temp, ignored);
        std::cerr << "make_database: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
