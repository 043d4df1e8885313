// Reading a replay: taps, drags and reports by frame in file order, comments and blank lines skipped, bad lines
// named.
#include <gtest/gtest.h>

#include "desktop/ClickReplay.h"

namespace {

using desk::ClickReplay;
using Kind = ClickReplay::Step::Kind;

// Feeds replay text to ClickReplay::parse and looks the steps up again with due(), which returns
// those of exactly the frame asked for. A malformed line makes parse return nothing and fill the
// error text, so the result is tested before use.
TEST(ClickReplayTest, StepsComeOutByFrameInFileOrder) {
    std::string error;
    // Paths may contain spaces, so only "->" separates the two ends of a drag. The carriage return
    // must not become part of the path.
    auto replay = ClickReplay::parse(
        "# a burger\n\n320 tap Canvas/GameController/Supplies/Item3\r\n  320  report \n900 tap A/B C/D\n"
        "950 drag Kitchen/btn Salad  ->  Plates/btnDish1 \n",
        error);
    ASSERT_TRUE(replay) << error;
    auto at320 = replay->due(320);
    ASSERT_EQ(at320.size(), 2u);
    EXPECT_EQ(at320[0].kind, Kind::Tap);
    EXPECT_EQ(at320[0].path, "Canvas/GameController/Supplies/Item3");
    EXPECT_EQ(at320[1].kind, Kind::Report);
    ASSERT_EQ(replay->due(900).size(), 1u);
    EXPECT_EQ(replay->due(900)[0].path, "A/B C/D");
    EXPECT_TRUE(replay->due(321).empty());
    ASSERT_EQ(replay->due(950).size(), 1u);
    EXPECT_EQ(replay->due(950)[0].kind, Kind::Drag);
    EXPECT_EQ(replay->due(950)[0].path, "Kitchen/btn Salad");
    EXPECT_EQ(replay->due(950)[0].to, "Plates/btnDish1");
}

TEST(ClickReplayTest, ALineThatIsNoStepIsNamed) {
    for (const char* text : {"tap Canvas\n", "0 tap Canvas\n", "12 tap\n", "12 report now\n", "12x tap A\n", "5 jump A\n",
                             "5 drag A\n", "5 drag -> B\n", "5 drag A ->\n", "5 drag A B\n"}) {
        std::string error;
        EXPECT_FALSE(ClickReplay::parse(std::string("# fine\n") + text, error)) << text;
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(ClickReplay::load("/nonexistent/replay.txt", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
