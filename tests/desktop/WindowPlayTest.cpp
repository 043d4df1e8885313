// The desktop program in a virtual display, played by mouse: taps pushed into its window cook a burger, put it on
// its bun and serve it to the first customer.
#include <gtest/gtest.h>

#include <cstdlib>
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

TEST(WindowPlayTest, TapsInTheWindowCookAssembleAndServeABurger) {
    test::TempFolder folder;
    const fs::path dir = folder.path();
    const std::string& xvfb = test::kXvfb;
    if (std::system((xvfb + " true >/dev/null 2>&1").c_str()) != 0) GTEST_SKIP() << "no virtual display (xvfb-run)";

    // Level 1: burgers and drinks. The goal popup goes after 5 s; the patty cooks in the level's cook time.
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
    std::ofstream(dir / "taps.txt") << taps.str();

    const std::string command = xvfb + " " + quoted(GAME_DESKTOP_EXE) + " --level 1 --frames 1810 --seed 7 --mute" +
                                " --data-dir " + quoted(std::string(GAME_SOURCE_DIR) + "/content") + " --save-dir " +
                                quoted((dir / "save").string()) + " --replay " + quoted((dir / "taps.txt").string()) +
                                " >" + quoted((dir / "game.log").string()) + " 2>&1";
    const int status = std::system(command.c_str());
    const std::string log = readFile(dir / "game.log");
    ASSERT_EQ(test::exitCode(status), 0) << log;

    EXPECT_NE(reportAt(log, 350).find("Meat0=1 Bugger0=1"), std::string::npos) << log;  // cooking, on a bun plate
    EXPECT_NE(reportAt(log, 810).find("Meat0=0 Bugger0=2"), std::string::npos) << log;  // a plain burger
    const std::string end = reportAt(log, 1800);
    EXPECT_NE(end.find("Bugger0=0"), std::string::npos) << log;  // served: the plate takes a new bun
    std::smatch coins;
    ASSERT_TRUE(std::regex_search(end, coins, std::regex("coins (\\d+)"))) << log;
    EXPECT_GT(std::stoi(coins[1].str()), 0) << log;
}

}  // namespace
