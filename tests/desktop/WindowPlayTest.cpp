// The desktop program in a virtual display, played by mouse: taps pushed into its window cook a burger, put it on
// its bun and serve it to the first customer; taps and drags cook a burrito through its pan stages, top it on its
// plate and serve it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "DesktopProgram.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using test::quoted;
using test::readFile;

// The "replay: frame N: ..." line of a frame.
std::string reportAt(const std::string& log, int frame) {
    std::smatch m;
    const std::regex line("replay: frame " + std::to_string(frame) + ": ([^\\n]*)");
    return std::regex_search(log, m, line) ? m[1].str() : "";
}

bool haveDisplay() { return std::system((test::kXvfb + " true >/dev/null 2>&1").c_str()) == 0; }

// Plays `level` for `frames` frames with the replay `taps`; the program's log, or "" (with a failure) when it
// did not end well.
std::string playInWindow(const fs::path& dir, int level, int frames, const std::string& taps) {
    std::ofstream(dir / "taps.txt") << taps;
    const std::string command = test::kXvfb + " " + quoted(GAME_DESKTOP_EXE) + " --level " + std::to_string(level) +
                                " --frames " + std::to_string(frames) + " --seed 7 --mute" + " --data-dir " +
                                quoted(std::string(GAME_SOURCE_DIR) + "/content") + " --save-dir " +
                                quoted((dir / "save").string()) + " --replay " + quoted((dir / "taps.txt").string()) +
                                " >" + quoted((dir / "game.log").string()) + " 2>&1";
    const int status = std::system(command.c_str());
    const std::string log = readFile(dir / "game.log");
    EXPECT_EQ(test::exitCode(status), 0) << log;
    return test::exitCode(status) == 0 ? log : "";
}

int coinsIn(const std::string& report) {
    std::smatch coins;
    return std::regex_search(report, coins, std::regex("coins (\\d+)")) ? std::stoi(coins[1].str()) : -1;
}

TEST(WindowPlayTest, TapsInTheWindowCookAssembleAndServeABurger) {
    test::TempFolder folder;
    const fs::path dir = folder.path();
    if (!haveDisplay()) GTEST_SKIP() << "no virtual display (xvfb-run)";

    // Level 1 on a fresh save: its kitchen tutorial points at each of these in turn (the pan's tap lands on the
    // tutorial's live copy over it); the patty cooks in the level's cook time.
    const std::string k = "Canvas/GameController/";
    std::ostringstream taps;
    taps << "320 tap " << k << "Supplies/Item3\n"   // a bun on the first plate
         << "340 tap " << k << "Supplies/Item1\n"   // a patty on the first pan
         << "350 report\n"
         << "800 tap " << k << "Pans/btnPan1\n"     // the cooked patty onto the bun
         << "810 report\n";
    // The plate is tapped every second (slower than a discard's double tap) until a customer who ordered a
    // burger takes it.
    for (int f = 900; f <= 1740; f += 60) taps << f << " tap " << k << "Plates/btnDish1\n";
    taps << "1800 report\n";
    const std::string log = playInWindow(dir, 1, 1810, taps.str());
    ASSERT_FALSE(log.empty());

    EXPECT_NE(reportAt(log, 350).find("Meat0=1 Bugger0=1"), std::string::npos) << log;  // cooking, on a bun plate
    EXPECT_NE(reportAt(log, 810).find("Meat0=0 Bugger0=2"), std::string::npos) << log;  // a plain burger
    const std::string end = reportAt(log, 1800);
    EXPECT_NE(end.find("Bugger0=0"), std::string::npos) << log;  // served: the plate takes a new bun
    EXPECT_GT(coinsIn(end), 0) << log;
}

TEST(WindowPlayTest, TapsAndDragsInTheWindowCookTopAndServeABurrito) {
    test::TempFolder folder;
    const fs::path dir = folder.path();
    if (!haveDisplay()) GTEST_SKIP() << "no virtual display (xvfb-run)";

    // Level 33: burritos with salad and guacamole. Each of the burrito's three pan stages takes 3 s, and a stage
    // done burns 3 s later.
    const std::string k = "Canvas/GameController/";
    std::ostringstream taps;
    taps << "320 tap " << k << "Supplies/btnDish2Supply\n"  // a plate
         << "330 tap " << k << "Supplies/Item5\n"           // a burrito on the first pan
         << "340 report\n"
         << "520 tap " << k << "Supplies/Item1\n"           // its cheese stage
         << "710 tap " << k << "Supplies/Item7\n"           // its chilli stage
         << "900 tap " << k << "Pans/btnPan1\n"             // the cooked burrito onto the plate
         << "910 report\n"
         << "920 drag " << k << "Supplies/btnSalad -> " << k << "Plates/btnDish1\n"
         << "940 report\n"
         << "950 drag " << k << "Supplies/btnGuacaole -> " << k << "Plates/btnDish1\n"
         << "970 report\n";
    // The plate is tapped every second until a customer who ordered the burrito takes it.
    for (int f = 1000; f <= 1800; f += 60) taps << f << " tap " << k << "Plates/btnDish1\n";
    taps << "1860 report\n";
    const std::string log = playInWindow(dir, 33, 1870, taps.str());
    ASSERT_FALSE(log.empty());

    EXPECT_NE(reportAt(log, 340).find("Meat0=1 Bugger0=1"), std::string::npos) << log;  // cooking, a plate laid
    EXPECT_NE(reportAt(log, 910).find("Meat0=0 Bugger0=2"), std::string::npos) << log;  // a plain burrito
    EXPECT_NE(reportAt(log, 940).find("Bugger0=3"), std::string::npos) << log;          // with salad
    EXPECT_NE(reportAt(log, 970).find("Bugger0=4"), std::string::npos) << log;          // and guacamole
    const std::string end = reportAt(log, 1860);
    EXPECT_NE(end.find("Bugger0=0"), std::string::npos) << log;  // served
    EXPECT_GT(coinsIn(end), 0) << log;
}

}  // namespace
