// Command-line parsing with CLI11.
#include "desktop/DesktopOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace desk {
namespace {

// Turns the command line into a DesktopOptions. CLI11 writes most values straight into the struct,
// while the window size stays text until parsing is over. The same size parser serves as the check
// during parsing and as the converter afterwards, so both accept the same texts. Numbers in a size
// must fill their part completely: "720p" or an empty part gives nothing.
std::optional<int> number(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

std::optional<WindowSize> DesktopOptions::parseWindowSize(std::string_view text) {
    // Splits at the first x only, so "1x2x3" leaves "2x3" as the height, which is refused.
    std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto w = number(text.substr(0, x)), h = number(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) return std::nullopt;
    return WindowSize{*w, *h};
}

std::optional<DesktopOptions> DesktopOptions::parse(int argc, const char* const* argv, int& exitCode) {
    DesktopOptions o;
    std::string window;
    CLI::App app{"The restaurant game in a desktop window."};
    app.add_option("--data-dir", o.dataDir, "content folder (art, sound, level data)");
    app.add_option("--save-dir", o.saveDir, "folder for saved progress and downloads");
    app.add_option("--window", window, "window size, WxH (default 1280x720)")
        ->check([](const std::string& s) {
            // For CLI11 an empty string means the value passed; other text is the error shown.
            return parseWindowSize(s) ? std::string() : std::string("expected WxH, for example 1280x720");
        });
    app.add_option("--frames", o.frames, "run this many frames, then quit")->check(CLI::NonNegativeNumber);
    app.add_flag("--unpaced", o.unpaced, "with --frames: run the frames as fast as they draw, not 60 a second");
    auto* shot = app.add_option("--screenshot", o.screenshot, "save the last frame as PNG (needs --frames)");
    // The option is kept because 0 is also a valid seed: only its count tells whether one was
    // given.
    auto* seed = app.add_option("--seed", o.seed, "seed of the random generator");
    app.add_flag("--mute", o.mute, "no sound");
    app.add_flag("--placeholder-scene", o.placeholderScene, "show the front end's own test scene");
    app.add_option("--level", o.level, "developer start: open this level (1 to 280) at once")->check(CLI::Range(1, 280));
    app.add_option("--replay", o.replay, "play the taps of this file into the window (lines '<frame> tap <path>')");
    app.add_option("--check-png", o.checkPng, "print a PNG's size and whether it is blank, then quit");
    app.add_option("--stand-ins", o.standIns,
                   "draw the stand-in of each sprite path listed in this file, print a hash of each, then quit");
    app.add_option("--stand-in-sheet", o.standInSheet, "with --stand-ins: save them all side by side in this PNG");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help arrives here as a ParseError too; exit() prints the help or error and returns the
        // matching code.
        exitCode = app.exit(e);
        return std::nullopt;
    }
    // The dereference relies on the check above having accepted the text; without --window the
    // default size stays.
    if (!window.empty()) o.window = *parseWindowSize(window);
    o.seedGiven = seed->count() > 0;
    // Without a frame count no frame is the last, so none would be saved; an explicit --frames 0
    // is refused here too.
    if (shot->count() > 0 && o.frames <= 0) {
        std::fprintf(stderr, "--screenshot needs --frames N\n");
        exitCode = 2;
        return std::nullopt;
    }
    exitCode = 0;
    return o;
}

}  // namespace desk
