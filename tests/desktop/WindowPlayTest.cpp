// The desktop program in a virtual display, played by mouse: taps pushed into its window cook a burger, put it on
// its bun and serve it to the first customer; taps and drags cook a burrito through its pan stages, top it on its
// plate and serve it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "DesktopProgram.h"
#include "PngPixels.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"
#include "support/TutorialKeys.h"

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

// Plays `level` for `frames` frames with the replay `taps` (and further options); the program's log, or ""
// (with a failure) when it did not end well.
std::string playInWindow(const fs::path& dir, int level, int frames, const std::string& taps,
                         const std::string& options = "") {
    std::ofstream(dir / "taps.txt") << taps;
    const std::string command = test::kXvfb + " " + quoted(GAME_DESKTOP_EXE) + " --level " + std::to_string(level) +
                                " --frames " + std::to_string(frames) + " --seed 7 --mute" + options + " --data-dir " +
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

// Where a report line says the top bar and its buttons are drawn, and the screen, in renderer pixels.
struct BarPlace {
    std::string state;  // "playing", "won" or "lost"
    std::array<int, 4> screen{}, bar{}, pause{}, mission{}, coinBar{};
    bool ok = false;
};

BarPlace barPlaceIn(const std::string& report) {
    BarPlace p;
    auto rect = [&](const std::string& name, std::array<int, 4>& out) {
        std::smatch m;
        if (!std::regex_search(report, m, std::regex(name + " (-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+)"))) return false;
        for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = std::stoi(m[i + 1].str());
        return true;
    };
    std::smatch state;
    if (std::regex_search(report, state, std::regex(" (playing|won|lost) screen"))) p.state = state[1].str();
    p.ok = !p.state.empty() && rect("screen", p.screen) && rect("TopBar", p.bar) && rect("TopBar/btnPause", p.pause) &&
           rect("TopBar/btnMission", p.mission) && rect("TopBar/imgCoin", p.coinBar);
    return p;
}

bool within(const std::array<int, 4>& r, const std::array<int, 4>& screen) {
    return r[0] >= screen[0] && r[1] >= screen[1] && r[2] <= screen[2] && r[3] <= screen[3];
}

// Level 1 as a returning player finds it: every tutorial already done.
void storeTutorialsDone(const fs::path& dir) {
    fs::create_directories(dir / "save");
    plat::SettingsStore store(dir / "save" / "settings.db");
    test::storeTutorialsDone(store);
    ASSERT_TRUE(store.save());
}

// The share of the left half of the coin bar (clear of the star marks) that shows the bar's golden fill, dimmed
// or not.
double goldenShare(const test::PngPixels& png, const std::array<int, 4>& bar) {
    int golden = 0, all = 0;
    for (int y = bar[1] + 2; y < bar[3] - 2; ++y)
        for (int x = bar[0] + 2; x < (bar[0] + bar[2]) / 2; ++x) {
            if (x < 0 || y < 0 || x >= png.width || y >= png.height) continue;
            const auto p = png.at(x, y);
            ++all;
            golden += p[0] - p[2] > 60 && p[1] - p[2] > 40;
        }
    return all ? static_cast<double>(golden) / all : 0;
}

TEST(WindowPlayTest, TheCoinBarIsDrawnEmptyAtTheLevelsStart) {
    test::TempFolder folder;
    const fs::path dir = folder.path();
    if (!haveDisplay()) GTEST_SKIP() << "no virtual display (xvfb-run)";
    storeTutorialsDone(dir);
    const std::string log = playInWindow(dir, 1, 240, "235 report\n",
                                         " --unpaced --window 960x540 --screenshot " + quoted((dir / "start.png").string()));
    ASSERT_FALSE(log.empty());
    const BarPlace place = barPlaceIn(reportAt(log, 235));
    ASSERT_TRUE(place.ok) << log;
    const test::PngPixels png = test::PngPixels::read((dir / "start.png").string());
    ASSERT_GT(png.width, 0);
    EXPECT_NE(reportAt(log, 235).find("coins 0"), std::string::npos);
    EXPECT_LT(goldenShare(png, place.coinBar), 0.02) << "0 coins drawn as a filled bar";
}

TEST(WindowPlayTest, TheTopBarAndItsButtonsStayOnTheScreenThroughAWholeWonLevel) {
    test::TempFolder folder;
    const fs::path dir = folder.path();
    if (!haveDisplay()) GTEST_SKIP() << "no virtual display (xvfb-run)";

    // Level 1 as a returning player plays it: its tutorials done, a round of taps every 20 frames, between the
    // reports (buns, patties,
    // the pan, the plate, the glass, the coin piles) serves its four customers, whose piles fly to the top bar
    // and pop it. The frames run unpaced: the level takes 76 s of game time.
    storeTutorialsDone(dir);
    constexpr int kFirst = 300, kFrames = 4800, kEvery = 30;  // the kitchen is up by the first report
    const std::string k = "Canvas/GameController/";
    const char* round[] = {"Supplies/Item3", "Supplies/Item1",     "Pans/btnPan1",       "Plates/btnDish1",
                           "Drinks/Coke1/Coke", "Background/Coins1", "Background/Coins2", "Background/Coins3",
                           "Background/Coins4"};
    std::ostringstream taps;
    for (int f = kFirst + 5, i = 0; f < kFrames; f += 20, ++i) taps << f << " tap " << k << round[i % std::size(round)] << "\n";
    for (int f = kFirst; f < kFrames; f += kEvery) taps << f << " report\n";
    const std::string log = playInWindow(dir, 1, kFrames, taps.str(),
                                         " --unpaced --window 960x540 --screenshot " + quoted((dir / "end.png").string()));
    ASSERT_FALSE(log.empty());

    int reports = 0, popped = 0, offFor = 0, longestOff = 0;
    BarPlace last;
    for (int f = kFirst; f < kFrames; f += kEvery) {
        const BarPlace p = barPlaceIn(reportAt(log, f));
        ASSERT_TRUE(p.ok) << "frame " << f << ": " << reportAt(log, f);
        ++reports;
        const bool inside = within(p.bar, p.screen) && within(p.pause, p.screen) && within(p.mission, p.screen);
        // A pile's pop swells the bar past the screen for at most 0.8 s; it must come back.
        popped += inside ? 0 : 1;
        offFor = inside ? 0 : offFor + 1;
        longestOff = std::max(longestOff, offFor);
        last = p;
        if (p.state != "playing") break;
    }
    EXPECT_EQ(last.state, "won") << "the level was played to its end";
    EXPECT_GT(popped, 0) << "coin piles flew to the bar";
    EXPECT_LE(longestOff * kEvery, 60) << "the bar stayed magnified with its buttons off the screen";
    EXPECT_TRUE(within(last.pause, last.screen) && within(last.mission, last.screen));
    EXPECT_EQ(last.bar[2] - last.bar[0], last.screen[2] - last.screen[0]) << "the bar spans the screen at scale 1";
    // Past the third star the coin bar is drawn full, under the won screen's shade.
    const test::PngPixels png = test::PngPixels::read((dir / "end.png").string());
    ASSERT_GT(png.width, 0);
    EXPECT_GT(goldenShare(png, last.coinBar), 0.9);
}

}  // namespace
