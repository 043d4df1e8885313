// A temporary folder for a fuzz run: made on first use, emptied before each input, removed at exit.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace fuzz {

struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "skilloro-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // Removes everything inside.
    void empty() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(path, ec)) std::filesystem::remove_all(entry.path(), ec);
    }
};

}  // namespace fuzz
