// Temp folders for tests that touch files.
#include "support/TempFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <stdexcept>

namespace test {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // mkdtemp overwrites the six trailing X characters in place, so it needs a mutable string, and
    // path_ is taken from that string afterwards.
    std::string pattern = (fs::temp_directory_path() / "skilloro-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::vector<std::string> TempFolder::entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
    // Directory iteration order is unspecified, so sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace test
