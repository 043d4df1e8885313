// The desktop program under a virtual display: 30 frames of its test scene saved as PNG and read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "DesktopProgram.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using test::exitCode;
using test::quoted;
using test::readFile;

class DesktopScreenshot : public ::testing::Test {
protected:
    // Runs a command line through the shell with its output kept in a file; the exit code.
    int run(const std::string& command, const std::string& logName) {
        return exitCode(std::system((command + " >" + quoted((dir_ / logName).string()) + " 2>&1").c_str()));
    }
    test::TempFolder folder_;
    fs::path dir_ = folder_.path();
};

TEST_F(DesktopScreenshot, ThirtyFramesOfTheTestSceneGiveAWindowSizedPictureThatIsNotBlank) {
    const std::string& xvfb = test::kXvfb;
    if (run(xvfb + " true", "probe.log") != 0)
        GTEST_SKIP() << "xvfb-run cannot start a virtual display (it comes with Debian's xvfb and xauth): "
                     << readFile(dir_ / "probe.log");

    const std::string game = quoted(GAME_DESKTOP_EXE);
    const fs::path shot = dir_ / "out.png";
    int code = run(xvfb + " " + game + " --frames 30 --screenshot " + quoted(shot.string()) + " --data-dir " +
                       quoted(std::string(GAME_SOURCE_DIR) + "/content") + " --save-dir " +
                       quoted((dir_ / "save").string()) + " --seed 1 --mute --placeholder-scene",
                   "game.log");
    ASSERT_EQ(code, 0) << readFile(dir_ / "game.log");
    ASSERT_TRUE(fs::exists(shot)) << readFile(dir_ / "game.log");

    code = run(game + " --check-png " + quoted(shot.string()), "check.log");
    std::string report = readFile(dir_ / "check.log");
    EXPECT_EQ(code, 0) << report;
    // The default window is 1280x720; the picture is the whole window, drawn, not one flat colour.
    EXPECT_NE(report.find("png 1280x720 "), std::string::npos) << report;
    EXPECT_NE(report.find(" ok"), std::string::npos) << report;
}

TEST_F(DesktopScreenshot, CheckOfAFlatPictureSaysBlankAndOfAMissingFileFails) {
    // A one-colour PNG (8x8 black, grey scale), byte for byte.
    const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x00, 0x00, 0x00, 0x00, 0xe1, 0x64, 0xe1, 0x57, 0x00, 0x00, 0x00,
        0x0c, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0xa0, 0x0e, 0x00, 0x00, 0x00, 0x48, 0x00, 0x01, 0x2e,
        0xb8, 0x3c, 0x7e, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    const fs::path flat = dir_ / "flat.png";
    std::ofstream(flat, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
    const std::string game = quoted(GAME_DESKTOP_EXE);
    EXPECT_EQ(run(game + " --check-png " + quoted(flat.string()), "flat.log"), 1) << readFile(dir_ / "flat.log");
    EXPECT_NE(readFile(dir_ / "flat.log").find("png 8x8 colours 1 "), std::string::npos)
        << readFile(dir_ / "flat.log");
    EXPECT_EQ(run(game + " --check-png " + quoted((dir_ / "none.png").string()), "none.log"), 2);
}

}  // namespace
