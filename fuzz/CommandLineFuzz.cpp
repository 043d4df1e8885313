// Fuzz target: the desktop program's command line, the input split at NUL bytes into its arguments.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/DesktopOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"game"};
    std::string current;
    for (size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == '\0') {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(current);
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());

    int exitCode = -1;
    auto options = desk::DesktopOptions::parse(static_cast<int>(argv.size()), argv.data(), exitCode);
    if (options) {
        if (options->window.width < 1 || options->window.width > 16384) __builtin_trap();
        if (options->window.height < 1 || options->window.height > 16384) __builtin_trap();
    } else if (exitCode < 0) {
        __builtin_trap();  // an end at once always says how
    }
    (void)desk::DesktopOptions::parseWindowSize(args.back());
    return 0;
}
