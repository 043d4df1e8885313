// The desktop program's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace desk {

struct WindowSize {
    int width = 1280, height = 720;
    constexpr bool operator==(const WindowSize&) const = default;
};

struct DesktopOptions {
    std::string dataDir = "content";
    std::string saveDir;  // empty: the default persistent data folder
    WindowSize window;
    int frames = 0;  // 0: run until the window is closed
    bool unpaced = false;  // a counted run draws its frames as fast as it can: no vsync, no wait

    bool runsUnpaced() const { return unpaced && frames > 0; }
    std::string screenshot;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    bool mute = false;
    bool placeholderScene = false;  // show the front end's own test scene instead of build index 0
    std::string checkPng;          // only check a PNG file and quit
    std::string standIns;          // only draw the stand-ins of the sprite paths listed in this file and quit
    std::string standInSheet;      // with standIns: save them all in this PNG too
    int level = 0;                 // developer start: straight into this level's kitchen
    std::string replay;            // a file of taps to play into the window (ClickReplay)

    // "1280x720" (or "1280X720"); sizes from 1 to 16384.
    static std::optional<WindowSize> parseWindowSize(std::string_view text);

    // Parses the command line. Nothing comes back when the program should end at once; exitCode says how
    // (0 after --help, non-zero for a bad option, with the message already printed).
    static std::optional<DesktopOptions> parse(int argc, const char* const* argv, int& exitCode);
};

}  // namespace desk
