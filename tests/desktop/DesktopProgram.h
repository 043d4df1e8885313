// Running the desktop program from a test: shell quoting, exit codes and reading what it wrote.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace test {

inline std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The exit code of a std::system status, -1 when the command did not exit normally.
inline int exitCode(int status) { return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The virtual display the window tests run in.
inline const std::string kXvfb = "xvfb-run -a -s '-screen 0 1920x1080x24'";

}  // namespace test
