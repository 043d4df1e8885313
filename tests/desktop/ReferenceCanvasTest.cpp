// Fitting the 1920x1080 canvas into windows of other shapes, and window size options.
#include <gtest/gtest.h>

#include "desktop/DesktopOptions.h"
#include "desktop/ReferenceCanvas.h"

namespace {

using desk::ReferenceCanvas;

// Checks the mapping between a window and the 1920x1080 canvas fitted into it, then the parsing of
// command line options. One scale serves both axes and the canvas is centred, so the conversions
// have to take the bars into account. Window and canvas points count downwards from the top,
// engine screen points upwards from the bottom. The option tests rely on parse returning nothing
// and setting an exit code when it refuses its arguments.
TEST(ReferenceCanvas, FitsOneScaleAndCentresWithBars) {
    // The scale is the smaller of w/1920 and h/1080. For 1280x1024 that is 2/3, giving a canvas
    // 720 high and bars of (1024 - 720) / 2 = 152. A 0x0 window gets the values of a 1x1 one:
    // height 1080/1920 = 0.5625 and offset (1 - 0.5625) / 2 = 0.21875.
    struct Case {
        int w, h;
        float scale;
        eng::Rect viewport;
    } cases[] = {
        {1920, 1080, 1.0f, {0, 0, 1920, 1080}},
        {1280, 720, 2.0f / 3, {0, 0, 1280, 720}},
        {1280, 1024, 2.0f / 3, {0, 152, 1280, 720}},   // taller: bars above and below
        {2560, 1080, 1.0f, {320, 0, 1920, 1080}},     // wider: bars left and right
        {960, 1080, 0.5f, {0, 270, 960, 540}},
        {0, 0, 1.0f / 1920, {0, 0.21875f, 1, 0.5625f}},  // a minimised window does not divide by zero
    };
    for (const auto& c : cases) {
        ReferenceCanvas rc(c.w, c.h);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_FLOAT_EQ(rc.scale(), c.scale);
        EXPECT_FLOAT_EQ(rc.viewport().x, c.viewport.x);
        EXPECT_FLOAT_EQ(rc.viewport().y, c.viewport.y);
        EXPECT_FLOAT_EQ(rc.viewport().w, c.viewport.w);
        EXPECT_FLOAT_EQ(rc.viewport().h, c.viewport.h);
    }
}

TEST(ReferenceCanvas, WindowAndCanvasPointsRoundTripAndBarsAreOutside) {
    ReferenceCanvas rc(1280, 1024);
    eng::Vec2 corner = rc.toWindow({1920, 1080});
    EXPECT_FLOAT_EQ(corner.x, 1280);
    // 1080 * 2/3 = 720, plus the bar of 152 above.
    EXPECT_FLOAT_EQ(corner.y, 872);
    eng::Vec2 centre = rc.toCanvas({640, 512});
    EXPECT_FLOAT_EQ(centre.x, 960);
    EXPECT_FLOAT_EQ(centre.y, 540);
    for (eng::Vec2 p : {eng::Vec2{0, 0}, eng::Vec2{333, 777}, eng::Vec2{1920, 1080}}) {
        eng::Vec2 back = rc.toCanvas(rc.toWindow(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    EXPECT_FALSE(rc.inside({640, 100}));  // in the top bar
    EXPECT_TRUE(rc.inside({640, 512}));
}

TEST(ReferenceCanvas, EngineScreenUnitsCountFromTheLowerLeftOfTheCanvas) {
    ReferenceCanvas rc(1280, 1024);  // canvas rows 152..872 of the window
    struct Case {
        eng::Vec2 window, screen;
    } cases[] = {
        {{0, 872}, {0, 0}},         // lower-left corner of the canvas
        {{1280, 152}, {1920, 1080}},  // upper-right corner
        {{640, 512}, {960, 540}},
        {{320, 332}, {480, 810}},
    };
    // Each pair is checked in both directions. For window (320, 332), x is 320 * 1.5 = 480 and y
    // is counted up from the canvas's lower edge: (872 - 332) * 1.5 = 810.
    for (const auto& c : cases) {
        eng::Vec2 s = rc.toEngineScreen(c.window);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.window.x << "," << c.window.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.window.x << "," << c.window.y;
        eng::Vec2 w = rc.fromEngineScreen(c.screen);
        EXPECT_NEAR(w.x, c.window.x, 1e-3);
        EXPECT_NEAR(w.y, c.window.y, 1e-3);
    }
}

TEST(DesktopOptions, WindowSizeText) {
    struct Case {
        const char* text;
        std::optional<desk::WindowSize> size;
    } cases[] = {
        {"1280x720", desk::WindowSize{1280, 720}}, {"800X600", desk::WindowSize{800, 600}},
        {"1x1", desk::WindowSize{1, 1}},           {"0x720", std::nullopt},
        {"1280", std::nullopt},                    {"1280x", std::nullopt},
        {"x720", std::nullopt},                    {"12a0x720", std::nullopt},
        {"-5x720", std::nullopt},                  {"99999x720", std::nullopt},
    };
    // Either case of x is accepted, but both numbers must be complete, at least 1 and below an
    // upper limit that 99999 exceeds.
    for (const auto& c : cases) EXPECT_EQ(desk::DesktopOptions::parseWindowSize(c.text), c.size) << c.text;
}

TEST(DesktopOptions, ScreenshotNeedsFramesAndDefaultsHold) {
    int code = -1;
    const char* plain[] = {"game"};
    auto o = desk::DesktopOptions::parse(1, plain, code);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->window, (desk::WindowSize{1280, 720}));
    EXPECT_EQ(o->frames, 0);
    EXPECT_FALSE(o->seedGiven);

    const char* full[] = {"game", "--frames", "30", "--screenshot", "a.png", "--window", "640x480", "--seed", "9",
                          "--mute"};
    // The count is passed by hand and must match the array: ten entries, including the program
    // name.
    o = desk::DesktopOptions::parse(10, full, code);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_EQ(o->window, (desk::WindowSize{640, 480}));
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->seed, 9u);
    EXPECT_TRUE(o->mute);

    // The refused command lines below may print to stderr; capturing it keeps that out of the test
    // output.
    testing::internal::CaptureStderr();
    const char* noFrames[] = {"game", "--screenshot", "a.png"};
    EXPECT_FALSE(desk::DesktopOptions::parse(3, noFrames, code));
    EXPECT_NE(code, 0);
    const char* badWindow[] = {"game", "--window", "big"};
    EXPECT_FALSE(desk::DesktopOptions::parse(3, badWindow, code));
    EXPECT_NE(code, 0);
    // 0 and 281 lie just outside the accepted levels; 280, the last one, is parsed further down.
    for (const char* level : {"0", "281"}) {
        const char* badLevel[] = {"game", "--level", level};
        EXPECT_FALSE(desk::DesktopOptions::parse(3, badLevel, code)) << level;
    }
    testing::internal::GetCapturedStderr();
    const char* level[] = {"game", "--level", "280"};
    o = desk::DesktopOptions::parse(3, level, code);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->level, 280);
}

}  // namespace
