// Content and persistent-data folders, and file access through them.
#include "platform/Paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace plat {
namespace fs = std::filesystem;
namespace {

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
    if (auto home = absoluteFromEnv("HOME")) return *home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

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
    if (ec) Log::errorf("cannot create the data folder {}: {}", p.string(), ec.message());
    return p;
}

void Paths::setPersistentDataPath(fs::path p) { persistentOverride() = std::move(p); }

bool Paths::fileExists(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<std::string> Paths::readFile(const fs::path& p) {
    if (!fileExists(p)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

bool Paths::writeFile(const fs::path& p, std::string_view bytes) {
    fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    std::string temp = (dir / (p.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::errorf("cannot write {}: {}", p.string(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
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

}  // namespace plat
