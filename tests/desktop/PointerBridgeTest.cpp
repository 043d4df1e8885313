// The mouse as the finger in a letterboxed window: presses land on the object drawn under them.
#include <gtest/gtest.h>

#include "desktop/PointerBridge.h"
#include "desktop/ReferenceCanvas.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/PointerEvents.h"
#include "support/Harness.h"

namespace {

struct DragCounter : eng::Behaviour<DragCounter>, eng::BeginDragHandler, eng::DragHandler, eng::EndDragHandler {
    int begun = 0, moved = 0, ended = 0;
    void onBeginDrag(const eng::PointerEvent&) override { ++begun; }
    void onDrag(const eng::PointerEvent&) override { ++moved; }
    void onEndDrag(const eng::PointerEvent&) override { ++ended; }
};

class PointerBridgeTest : public test::Harness {
protected:
    PointerBridgeTest() {
        eng::GameObject* canvas = make("Canvas");
        canvas->addComponent<eng::Canvas>();
        // Right of and above the centre: engine screen (1560, 840), window (1040, 312) in 1280x1024.
        eng::GameObject* b = canvas->createChild("Button");
        b->transform().localPosition = {600, 300, 0};
        b->transform().size = {200, 100};
        b->addComponent<eng::Image>();
        b->addComponent<eng::Button>()->onClick.addListener([this] { ++clicks; });
        eng::GameObject* d = canvas->createChild("Drag");
        d->transform().localPosition = {-600, -300, 0};
        d->transform().size = {200, 100};
        d->addComponent<eng::Image>();
        drag = d->addComponent<DragCounter>();
        frames(1);
    }
    void tapAt(eng::Vec2 window) {
        bridge.down(input(), window_, window);
        frames(1);
        bridge.up(input(), window_, window);
        frames(1);
    }

    desk::ReferenceCanvas window_{1280, 1024};  // canvas rows 152..872, bars above and below
    desk::PointerBridge bridge;
    int clicks = 0;
    DragCounter* drag = nullptr;
};

TEST_F(PointerBridgeTest, ATapOnTheDrawnButtonClicksItAndItsMirrorImageDoesNot) {
    tapAt({1040, 312});
    EXPECT_EQ(clicks, 1);
    tapAt({1040, 1024 - 312});  // upside down
    tapAt({1280 - 1040, 312});  // left for right
    tapAt({1040, 100});         // in the bar above the canvas
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerBridgeTest, MovesCountOnlyWhileHeldAndLosingTheWindowEndsTheDrag) {
    eng::Vec2 start{240, 712};  // the drag object: engine screen (360, 240)
    bridge.move(input(), window_, start);
    frames(1);
    EXPECT_FALSE(input().pointerHeld());
    EXPECT_EQ(input().pointerPosition(), eng::Vec2{});  // nothing reached the engine

    bridge.down(input(), window_, start);
    frames(1);
    bridge.move(input(), window_, {start.x + 100, start.y - 40});
    frames(1);
    EXPECT_EQ(drag->begun, 1);
    EXPECT_GE(drag->moved, 1);
    EXPECT_TRUE(bridge.held());

    bridge.release(input());
    frames(1);
    EXPECT_EQ(drag->ended, 1);
    EXPECT_FALSE(input().pointerHeld());
    EXPECT_FALSE(bridge.held());
    bridge.up(input(), window_, start);  // the button's own release after that changes nothing
    frames(1);
    EXPECT_EQ(drag->ended, 1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
