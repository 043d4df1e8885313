// Pointer event routing: hit order, nearest handler, pass-through groups, click against drag, drop order, hover.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/PointerEvents.h"
#include "support/Harness.h"

namespace {

using Journal = std::vector<std::string>;

// Handles every pointer event and writes "label:event" lines; drops also name the dragged object.
class PointerRecorder : public eng::Behaviour<PointerRecorder>,
                        public eng::PointerDownHandler,
                        public eng::PointerUpHandler,
                        public eng::PointerClickHandler,
                        public eng::PointerEnterHandler,
                        public eng::PointerExitHandler,
                        public eng::BeginDragHandler,
                        public eng::DragHandler,
                        public eng::EndDragHandler,
                        public eng::DropHandler {
public:
    PointerRecorder(std::shared_ptr<Journal> j, std::string label) : journal_(std::move(j)), label_(std::move(label)) {}
    void onPointerDown(const eng::PointerEvent&) override { note("down"); }
    void onPointerUp(const eng::PointerEvent&) override { note("up"); }
    void onPointerClick(const eng::PointerEvent&) override { note("click"); }
    void onPointerEnter(const eng::PointerEvent&) override { note("enter"); }
    void onPointerExit(const eng::PointerEvent&) override { note("exit"); }
    void onBeginDrag(const eng::PointerEvent&) override { note("beginDrag"); }
    void onDrag(const eng::PointerEvent&) override { note("drag"); }
    void onEndDrag(const eng::PointerEvent&) override { note("endDrag"); }
    // A drop without a dragged object is written as "drop<>", so a null pointer gives a readable
    // mismatch and no crash.
    void onDrop(const eng::PointerEvent& e) override { note("drop<" + (e.dragged ? e.dragged->name() : "") + ">"); }

private:
    // All recorders of a fixture append to the same journal, so the order of its lines is the
    // order of calls across objects, such as "item:up" before "plate:drop<Item>".
    void note(const std::string& what) { journal_->push_back(label_ + ":" + what); }
    std::shared_ptr<Journal> journal_;
    std::string label_;
};

// Handles the pointer down only.
class DownRecorder : public eng::Behaviour<DownRecorder>, public eng::PointerDownHandler {
public:
    DownRecorder(std::shared_ptr<Journal> j, std::string label) : journal_(std::move(j)), label_(std::move(label)) {}
    // With no up or click handler here, a press on this object splits: the down stops here while
    // the up and the click go to an ancestor that handles them.
    void onPointerDown(const eng::PointerEvent&) override { journal_->push_back(label_ + ":down"); }

private:
    std::shared_ptr<Journal> journal_;
    std::string label_;
};

// Builds one scene for all routing tests. Overlapping objects share a centre, and each such spot
// is kept apart from the others, so a pointer at a spot puts one rule of hit order to the test.
// The canvas origin and the strip below it, such as (0, -300) and (0, -450), stay empty for
// presses and releases on nothing.
class PointerRouting : public test::Harness {
protected:
    // Shared ownership: each recorder holds its own reference, so the journal stays alive for as
    // long as a recorder can still write to it.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    // A picture at canvas position (x, y) with a size; with a label it records every event.
    eng::GameObject* picture(eng::GameObject* parent, std::string name, float x, float y, float w, float h,
                             const char* label = nullptr) {
        eng::GameObject* o = parent->createChild(std::move(name));
        o->transform().localPosition = {x, y};
        o->transform().size = {w, h};
        o->addComponent<eng::Image>();
        // Without a label the object still has an image that can be hit, but no handler, so its
        // events look for one further up the tree.
        if (label) o->addComponent<PointerRecorder>(journal, label);
        return o;
    }

    // The order in which siblings are made matters: of two at the same spot, the later one is on
    // top. Adding an object in between or moving a line can change which one is hit.
    PointerRouting() {
        // An earlier root canvas with a higher sorting order.
        eng::GameObject* popup = make("Popup");
        popup->addComponent<eng::Canvas>()->sortingOrder = 1;
        // Covers Badge, which has the same centre and size. Popup is made before UI, so its
        // sorting order of 1 alone puts Modal on top.
        picture(popup, "Modal", 600, 200, 200, 200, "modal");

        eng::GameObject* ui = make("UI");
        ui->addComponent<eng::Canvas>();
        // A nested canvas with its own, higher order, first among its siblings.
        eng::GameObject* top = ui->createChild("Top");
        auto* topCanvas = top->addComponent<eng::Canvas>();
        topCanvas->overrideSorting = true;
        // Sticker lies on the centre of Cover, a later sibling of this canvas that would otherwise
        // win. The order counts here together with overrideSorting.
        topCanvas->sortingOrder = 2;
        picture(top, "Sticker", -600, -300, 100, 100, "sticker");
        picture(ui, "Cover", -600, -300, 200, 200, "cover");

        eng::GameObject* panel = picture(ui, "Panel", -600, 200, 300, 300, "panel");
        picture(panel, "Icon", 0, 0, 100, 100);
        // Press sits at canvas (-500, 300), inside Panel's area of -750 to -450 by 50 to 350 and
        // clear of Icon, which ends at x -550. A press at its centre therefore tests the child and
        // its parent without Icon in the way.
        picture(panel, "Press", 100, 100, 60, 60)->addComponent<DownRecorder>(journal, "press");

        picture(ui, "Under", 0, 200, 200, 200, "under");
        // Same place and size as Under, so Under is fully hidden and a hit on it shows that
        // sibling order is broken.
        picture(ui, "Over", 0, 200, 200, 200, "over");

        picture(ui, "Floor", 300, 200, 200, 200, "floor");
        eng::GameObject* ghost = picture(ui, "Ghost", 300, 200, 200, 200, "ghost");
        // Ghost and GhostChild both have recorders but must stay silent while this is false; the
        // hit falls through to Floor. One of the same-frame changes turns it back on.
        ghost->addComponent<eng::CanvasGroup>()->blocksRaycasts = false;
        picture(ghost, "GhostChild", 0, 0, 100, 100, "ghostChild");

        picture(ui, "Badge", 600, 200, 200, 200, "badge");

        picture(ui, "Item", -300, -300, 100, 100, "item");
        eng::GameObject* plate = picture(ui, "Plate", 300, -300, 200, 200, "plate");
        // The switch is on the image alone, so Label keeps its recorder, and a line starting with
        // "label:" would mean that the hit was not passed on to Plate.
        picture(plate, "Label", 0, 0, 100, 100, "label")->getComponent<eng::Image>()->raycastTarget = false;

        picture(ui, "Hidden", 600, -300, 100, 100, "hidden")->setActive(false);
        // Shares its spot with Hidden, so one press there checks both ways of taking no hits: an
        // inactive object and a disabled image on an active one.
        picture(ui, "Off", 600, -300, 100, 100, "off")->getComponent<eng::Image>()->setEnabled(false);
    }

    // Turns canvas units into the screen units that the input queue takes. The canvas origin falls
    // on screen (960, 540) at a scale of one, so canvas (-300, -300) becomes (660, 240).
    static eng::Vec2 canvasPoint(float x, float y) { return {960 + x, 540 + y}; }

    // Returns either the enter and exit lines or all the others, in order, and empties the whole
    // journal. The lines of the other kind are lost, so a second call for them right after this
    // one returns nothing.
    Journal take(bool hover) {
        Journal out;
        for (const auto& line : *journal) {
            bool isHover = line.ends_with(":enter") || line.ends_with(":exit");
            if (isHover == hover) out.push_back(line);
        }
        journal->clear();
        return out;
    }
};

TEST_F(PointerRouting, ScreenCanvasMapsCanvasUnitsOntoScreenUnits) {
    eng::Vec2 c;
    // Item is at canvas (-300, -300): 960 - 300 = 660 and 540 - 300 = 240. The other tests rely on
    // this mapping when they mix object centres with canvasPoint.
    ASSERT_TRUE(centreOf("UI/Item", c));
    EXPECT_NEAR(c.x, 660, 1e-3);
    EXPECT_NEAR(c.y, 240, 1e-3);
}

struct Step {
    char kind;       // 'd' down, 'm' move, 'u' up
    const char* at;  // an object's path, or "" for the canvas origin
    // Added to the point in screen units after the path is resolved: "UI/Item" with dx 40 is (700,
    // 240).
    float dx = 0, dy = 0;
};

struct RoutingCase {
    const char* name;
    std::vector<Step> steps;
    // Leaves out enter and exit lines, which the test filters away before comparing.
    Journal expected;
};

// The cases run one after another on the same scene and pointer, so a case must end with a release
// and leave the tree as it was, or it would disturb the next one.
TEST_F(PointerRouting, EventsReachTheRightHandlersInOrder) {
    const std::vector<RoutingCase> cases = {
        {"a child without handlers passes everything to its nearest handling ancestor",
         {{'d', "UI/Panel/Icon"}, {'u', "UI/Panel/Icon"}},
         {"panel:down", "panel:up", "panel:click"}},
        {"each event goes to its own nearest handler: down to the child, up and click to the parent",
         {{'d', "UI/Panel/Press"}, {'u', "UI/Panel/Press"}},
         {"press:down", "panel:up", "panel:click"}},
        {"the later sibling is on top", {{'d', "UI/Over"}, {'u', "UI/Over"}}, {"over:down", "over:up", "over:click"}},
        {"a group that lets hits pass lets them pass for its whole subtree",
         {{'d', "UI/Ghost/GhostChild"}, {'u', "UI/Ghost/GhostChild"}},
         {"floor:down", "floor:up", "floor:click"}},
        {"a higher canvas sorting order is on top of a canvas later in the hierarchy",
         {{'d', "UI/Badge"}, {'u', "UI/Badge"}},
         {"modal:down", "modal:up", "modal:click"}},
        {"a nested canvas with override sorting is on top of later siblings",
         {{'d', "UI/Cover"}, {'u', "UI/Cover"}},
         {"sticker:down", "sticker:up", "sticker:click"}},
        {"a graphic with its hit switch off lets the hit reach what lies below",
         {{'d', "UI/Plate/Label"}, {'u', "UI/Plate/Label"}},
         {"plate:down", "plate:up", "plate:click"}},
        {"a hidden object and a disabled image take no hits", {{'d', "UI/Off"}, {'u', "UI/Off"}}, {}},
        {"a move short of the threshold still clicks",
         {{'d', "UI/Item"}, {'m', "UI/Item", 6, 0}, {'u', "UI/Item", 6, 0}},
         {"item:down", "item:up", "item:click"}},
        {"a drag that comes back onto its object gives no click",
         {{'d', "UI/Item"}, {'m', "UI/Item", 40, 0}, {'m', "UI/Item"}, {'u', "UI/Item"}},
         {"item:down", "item:beginDrag", "item:drag", "item:drag", "item:up", "item:drop<Item>", "item:endDrag"}},
        {"the drop reaches the object under the pointer before the dragged object's drag end",
         {{'d', "UI/Item"}, {'m', "", 0, -300}, {'m', "UI/Plate"}, {'u', "UI/Plate"}},
         {"item:down", "item:beginDrag", "item:drag", "item:drag", "item:up", "plate:drop<Item>", "item:endDrag"}},
        {"a release over nothing gives no drop",
         {{'d', "UI/Item"}, {'m', "", 0, -450}, {'u', "", 0, -450}},
         {"item:down", "item:beginDrag", "item:drag", "item:up", "item:endDrag"}},
        {"a drag from a child drags its nearest drag handler, which is what the drop carries",
         {{'d', "UI/Panel/Icon"}, {'m', "UI/Item"}, {'u', "UI/Item"}},
         {"panel:down", "panel:beginDrag", "panel:drag", "panel:up", "item:drop<Panel>", "panel:endDrag"}},
        {"a press on nothing gives nothing when it ends on an object",
         {{'d', "", 0, -450}, {'m', "UI/Item"}, {'u', "UI/Item"}},
         {}},
        {"a release where the pointer already was, with no move",
         {{'d', "UI/Item"}, {'m', "UI/Plate"}, {'u', "UI/Plate"}, {'d', "UI/Plate"}, {'u', "UI/Plate"}},
         {"item:down", "item:beginDrag", "item:drag", "item:up", "plate:drop<Item>", "item:endDrag", "plate:down",
          "plate:up", "plate:click"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal->clear();
        for (const Step& s : c.steps) {
            // An empty path keeps this start value, the canvas origin; otherwise centreOf
            // overwrites it with the object's centre.
            eng::Vec2 p = canvasPoint(0, 0);
            if (*s.at) {
                ASSERT_TRUE(centreOf(s.at, p));
            }
            p = p + eng::Vec2{s.dx, s.dy};
            if (s.kind == 'd') input().queuePointerDown(p);
            if (s.kind == 'm') input().queuePointerMove(p);
            if (s.kind == 'u') input().queuePointerUp(p);
            // One frame per step, so each event is routed before the next is queued. A first move
            // past the threshold yields both beginDrag and drag within its frame: 40 units do
            // that, while 6 still end in a click.
            frames(1);
        }
        EXPECT_EQ(take(false), c.expected);
        // A pointer still held here would turn the next case's down into part of this gesture.
        EXPECT_FALSE(input().pointerHeld());
    }
}

TEST_F(PointerRouting, HarnessGesturesGoThroughTheRouting) {
    ASSERT_TRUE(tap("UI/Panel/Icon"));
    EXPECT_EQ(take(false), (Journal{"panel:down", "panel:up", "panel:click"}));
    ASSERT_TRUE(press("UI/Item"));
    // press leaves the pointer down, and dropOn below continues the same gesture from there.
    EXPECT_TRUE(input().pointerHeld());
    ASSERT_TRUE(dropOn("UI/Plate"));
    Journal j = take(false);
    // Guards front() and the range of the last three lines below. The number of drag lines in
    // between is left open, as it depends on how many moves the harness makes.
    ASSERT_GE(j.size(), 4u);
    EXPECT_EQ(j.front(), "item:down");
    EXPECT_EQ((Journal{j.end() - 3, j.end()}), (Journal{"item:up", "plate:drop<Item>", "item:endDrag"}));
    ASSERT_TRUE(drag("UI/Item", "UI/Under"));
    // Over covers Under at this point, so the drop goes elsewhere; the check is just that the drag
    // end comes last.
    EXPECT_EQ(take(false).back(), "item:endDrag");
}

TEST_F(PointerRouting, HoverFollowsThePressedPointerAcrossObjectsAndEndsOnRelease) {
    // Moves of a pointer that is up hover nothing.
    input().queuePointerMove(canvasPoint(-600, 200));
    // The point is the centre of Panel, so an enter line would appear if hovering did not need a
    // pressed pointer.
    frames(1);
    EXPECT_TRUE(take(true).empty());

    ASSERT_TRUE(press("UI/Panel/Icon"));
    EXPECT_EQ(take(true), (Journal{"panel:enter"}));
    // Press handles the down only, so for hovering its nearest handler is still Panel, the same as
    // for Icon.
    ASSERT_TRUE(moveTo("UI/Panel/Press"));
    EXPECT_TRUE(take(true).empty()) << "moving between children of a handler stays on it";
    eng::Vec2 floor;
    ASSERT_TRUE(centreOf("UI/Floor", floor));
    // One direct move from Panel to Floor, so no object in between can add lines. The expected
    // order is the exit of the old handler before the enter of the new one.
    input().queuePointerMove(floor);
    frames(1);
    EXPECT_EQ(take(true), (Journal{"panel:exit", "floor:enter"}));
    release();
    EXPECT_EQ(take(true), (Journal{"floor:exit"}));
}

// Runs a change of the tree when it is pressed.
class OnPress : public eng::Behaviour<OnPress>, public eng::PointerDownHandler {
public:
    explicit OnPress(std::function<void()> change) : change_(std::move(change)) {}
    // Runs while the down is being routed, so the tree has already changed when the next queued
    // event is handled.
    void onPointerDown(const eng::PointerEvent&) override { change_(); }

private:
    std::function<void()> change_;
};

// Events queued for one frame are routed one by one: the move right after a press on the floor hits what the
// press's handler showed, moved, raised or stopped letting hits through.
using Find = std::function<eng::GameObject*(std::string_view)>;

// The change receives a lookup function because the parameters are created before any fixture,
// when there are no objects to capture.
struct SameFrameChange {
    const char* name;
    std::function<void(const Find& find)> change;
    Journal hover;
};

class EventAfterAChange : public PointerRouting, public testing::WithParamInterface<SameFrameChange> {};

TEST_P(EventAfterAChange, HitsTheChangedTree) {
    // UI/Hidden is inactive when its case looks it up, so the lookup must return inactive objects
    // too. GetParam is read when the press arrives, not when the component is added.
    find("UI/Floor")->addComponent<OnPress>([this] { GetParam().change([this](std::string_view path) { return findAny(path); }); });
    input().queuePointerDown(canvasPoint(300, 200));
    // A move of 5 units is below the drag threshold, since 6 still count as a click, and it stays
    // inside the 100-unit objects that the changes bring to this spot.
    input().queuePointerMove(canvasPoint(305, 200));
    // Both events must go through this single frame. With a frame between them the test would pass
    // even if hits were worked out once per frame.
    frames(1);
    EXPECT_EQ(take(true), GetParam().hover);
    release();
}

INSTANTIATE_TEST_SUITE_P(
    PointerRouting, EventAfterAChange,
    testing::Values(SameFrameChange{"ShownAndMovedOverIt",
                                    [](const Find& find) {
                                        eng::GameObject* hidden = find("UI/Hidden");
                                        hidden->setActive(true);
                                        // Hidden was made after Floor and Ghost, so at their place
                                        // it is on top. Its area of 250 to 350 contains the move
                                        // at x 305.
                                        hidden->transform().localPosition = {300, 200};
                                    },
                                    {"floor:enter", "floor:exit", "hidden:enter"}},
                    SameFrameChange{"RaisedOntoThePopupCanvas",
                                    [](const Find& find) {
                                        eng::GameObject* item = find("UI/Item");
                                        item->setParent(find("Popup"), false);
                                        // Set after the new parent, since a local position is read
                                        // relative to it. Being on Popup, with sorting order 1,
                                        // puts Item above Floor.
                                        item->transform().localPosition = {300, 200};
                                    },
                                    {"floor:enter", "floor:exit", "item:enter"}},
                    SameFrameChange{"PassThroughGroupNowBlocks",
                                    [](const Find& find) {
                                        // The hit is now GhostChild, and its ancestor Ghost is
                                        // entered too, the child first.
                                        find("UI/Ghost")->getComponent<eng::CanvasGroup>()->blocksRaycasts = true;
                                    },
                                    {"floor:enter", "floor:exit", "ghostChild:enter", "ghost:enter"}}),
    [](const testing::TestParamInfo<SameFrameChange>& info) { return std::string(info.param.name); });

// Follows the pointer at depth 10 in front of the main camera; may let hits through itself while dragged.
class Ingredient : public eng::Behaviour<Ingredient>,
                   public eng::BeginDragHandler,
                   public eng::DragHandler,
                   public eng::EndDragHandler {
public:
    explicit Ingredient(bool passThrough) : passThrough_(passThrough) {}
    // The group must let hits pass from the start of the drag, because the object stays under the
    // pointer and would take the drop itself.
    void onBeginDrag(const eng::PointerEvent&) override { group()->blocksRaycasts = !passThrough_; }
    void onDrag(const eng::PointerEvent& e) override {
        // The third value is the distance from the camera, not a world z: 10 in front of a camera
        // at z -10 gives z 0. A main camera must exist.
        transform().setPosition(eng::Camera::main()->screenToWorld({e.position.x, e.position.y, 10}));
    }
    // Sets true whatever the value was before the drag, so a group that let hits through
    // beforehand would not get its setting back.
    void onEndDrag(const eng::PointerEvent&) override { group()->blocksRaycasts = true; }

private:
    // Looked up at each call; the object must carry a CanvasGroup when a drag begins and when it
    // ends.
    eng::CanvasGroup* group() { return gameObject()->getComponent<eng::CanvasGroup>(); }
    bool passThrough_;
};

TEST_F(PointerRouting, DraggedObjectFollowsThePointerAndItsGroupLetsTheDropThrough) {
    eng::GameObject* cam = make("Main Camera");
    // Ingredient reaches this camera through Camera::main(), so the tag has to be in place before
    // the drag.
    cam->setTag("MainCamera");
    cam->transform().localPosition = {0, 0, -10};
    cam->addComponent<eng::Camera>();
    for (bool passThrough : {true, false}) {
        SCOPED_TRACE(passThrough ? "hits pass while dragged" : "hits stop on the dragged food");
        // Made last under UI, so it lies over Plate once dragged there. It has no recorder, which
        // leaves just the plate's lines in the journal.
        eng::GameObject* food = picture(find("UI"), "Food", -300, 0, 100, 100);
        food->addComponent<eng::CanvasGroup>();
        food->addComponent<Ingredient>(passThrough);
        journal->clear();
        ASSERT_TRUE(drag("UI/Food", "UI/Plate"));
        eng::Vec3 placed = food->transform().position();
        eng::Vec3 plate = find("UI/Plate")->transform().position();
        // The pointer is released at the plate's centre and the food follows it, so their x and y
        // agree.
        EXPECT_NEAR(placed.x, plate.x, 1e-4);
        EXPECT_NEAR(placed.y, plate.y, 1e-4);
        EXPECT_NEAR(placed.z, 0, 1e-4) << "depth 10 in front of a camera at z -10";
        EXPECT_TRUE(food->getComponent<eng::CanvasGroup>()->blocksRaycasts);
        // Without the switch the food, now under the pointer, hides the plate from the drop.
        EXPECT_EQ(take(false), passThrough ? Journal{"plate:drop<Food>"} : Journal{});
        // Removed at once, so that "UI/Food" in the second round finds the new object and not the
        // old one.
        engine().destroyImmediate(food);
    }
}

class KeyWatcher : public eng::Behaviour<KeyWatcher> {
public:
    std::vector<bool> seen;

protected:
    // Adds one entry per frame, so the index in seen is the number of the frame since the watcher
    // began.
    void update() override { seen.push_back(eng::Engine::get().input().keyDown(eng::Key::R)); }
};

TEST_F(PointerRouting, KeyIsDownOnlyInTheFrameItWasPressed) {
    auto* w = make("Watcher")->addComponent<KeyWatcher>();
    frames(1);
    pressKey(eng::Key::R);
    frames(1);
    // Three entries from two calls of frames(1): pressKey runs a frame itself. The key is down in
    // that frame and up again in the one after it.
    EXPECT_EQ(w->seen, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(input().keyDown(eng::Key::Escape));
}

}  // namespace
