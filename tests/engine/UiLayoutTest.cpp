// Screen and world conversion by the camera, UI rectangles on the screen and the draw order of graphics.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiLayout.h"
#include "support/Harness.h"

namespace {

void expectNear(eng::Vec3 a, eng::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

// The tolerance is wider than for world points because screen values reach 1920, where
// neighbouring floats are already about 0.00012 apart.
void expectNear(eng::Rect a, eng::Rect b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.w, b.w, 1e-3);
    EXPECT_NEAR(a.h, b.h, 1e-3);
}

TEST(CameraView, ConvertsBetweenScreenAndWorld) {
    const struct {
        eng::Vec3 camera;
        // Half the height of the view in world units. With 5.4, the 1080 pixels of the screen
        // cover 10.8 units, so 100 pixels are one unit; with 2.7 it is 200 pixels, and the corner
        // 960 pixels from the centre is 4.8 units away.
        float size;
        // The z of a screen point is its distance in front of the camera, so depth 10 from a
        // camera at -10 gives world z 0, and depth 0 gives -10.
        eng::Vec3 screen, world;
    } cases[] = {
        {{0, 0, -10}, 5.4f, {960, 540, 10}, {0, 0, 0}},          // the centre, depth 10: the plane z = 0
        {{0, 0, -10}, 5.4f, {0, 0, 0}, {-9.6f, -5.4f, -10}},     // lower-left corner at the camera's depth
        {{0, 0, -10}, 5.4f, {1920, 1080, 10}, {9.6f, 5.4f, 0}},
        {{2, -1, -10}, 5.4f, {1060, 540, 10}, {3, -1, 0}},       // a moved camera: 100 units are one
        {{0, 0, -10}, 2.7f, {1920, 1080, 0}, {4.8f, 2.7f, -10}},  // zoomed in twice
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        eng::Camera::View view{c.camera, c.size};
        expectNear(view.screenToWorld(c.screen), c.world);
        expectNear(view.worldToScreen(c.world), c.screen);
    }
}

class UiLayoutTest : public test::Harness {
protected:
    eng::GameObject* canvas = nullptr;
    UiLayoutTest() {
        canvas = make("Canvas");
        canvas->addComponent<eng::Canvas>();
    }
    // Makes a bare rectangle without a graphic, which is enough for layout and hit tests on a
    // single transform. The position is that of the pivot, measured from the pivot of the parent.
    eng::GameObject* box(eng::GameObject* parent, eng::Vec3 at, eng::Vec2 size, eng::Vec2 pivot = {0.5f, 0.5f}) {
        eng::GameObject* o = parent->createChild("Box");
        o->transform().localPosition = at;
        o->transform().size = size;
        o->transform().pivot = pivot;
        return o;
    }
};

TEST_F(UiLayoutTest, MainCameraIsTheTaggedOneElseTheFirstShownElseTheDefaultView) {
    // With no camera in the scene, the default view must still put the middle of the screen, at
    // depth 10, on the world origin.
    expectNear(eng::Camera::mainView().screenToWorld({960, 540, 10}), {0, 0, 0});
    EXPECT_EQ(eng::Camera::main(), nullptr);

    auto camera = [&](const char* name, eng::Vec3 at) {
        eng::GameObject* o = make(name);
        o->transform().localPosition = at;
        return o->addComponent<eng::Camera>();
    };
    eng::Camera* first = camera("First", {5, 0, -10});
    eng::Camera* tagged = camera("Tagged", {-5, 0, -10});
    // Neither camera has the tag yet, so the one made first is chosen.
    EXPECT_EQ(eng::Camera::main(), first);
    tagged->gameObject()->setTag("MainCamera");
    EXPECT_EQ(eng::Camera::main(), tagged);
    expectNear(eng::Camera::mainView().screenToWorld({960, 540, 10}), {-5, 0, 0});
    // A hidden camera is passed over even though it keeps its tag.
    tagged->gameObject()->setActive(false);
    EXPECT_EQ(eng::Camera::main(), first);
}

TEST_F(UiLayoutTest, ScreenCanvasTakesTheScreenAtAHundredthWorldScale) {
    // At this scale the 1080 units of the canvas are 10.8 world units, just the height of the
    // default view, so one canvas unit covers one screen pixel.
    EXPECT_EQ(canvas->transform().localScale, (eng::Vec3{0.01f, 0.01f, 0.01f}));
    EXPECT_EQ(canvas->transform().rectSize(), (eng::Vec2{1920, 1080}));
    expectNear(eng::UiLayout::screenRect(canvas->transform()), {0, 0, 1920, 1080});
    // A nested canvas keeps its own placement.
    eng::GameObject* inner = box(canvas, {100, 0}, {50, 50});
    inner->addComponent<eng::Canvas>();
    EXPECT_EQ(inner->transform().localScale, eng::Vec3::one());
    EXPECT_EQ(inner->transform().size, (eng::Vec2{50, 50}));
}

TEST_F(UiLayoutTest, RectanglesFollowPivotScaleStretchAndParents) {
    // With its pivot in the lower-left corner, the holder starts at 960 - 400 = 560 and 540 + 100
    // = 640 and is 400 by 200. Positions in the cases count from that corner.
    eng::GameObject* holder = box(canvas, {-400, 100}, {400, 200}, {0, 0});
    const struct {
        const char* name;
        eng::Vec3 at;
        eng::Vec2 size, pivot;
        eng::Vec3 scale;
        bool stretch;
        // The expected rectangle, by its lower-left corner and size. For the centred pivot, 560 +
        // 100 puts the pivot at 660, and half the width of 200 takes the left edge back to 560.
        // For the upper-right pivot, the box doubles to 100 and ends at 560, so it starts at 460.
        // The stretched box ignores its own size of 10.
        eng::Rect screen;
    } cases[] = {
        {"centred pivot", {100, 50}, {200, 100}, {0.5f, 0.5f}, {1, 1, 1}, false, {560, 640, 200, 100}},
        {"lower-left pivot", {100, 50}, {200, 100}, {0, 0}, {1, 1, 1}, false, {660, 690, 200, 100}},
        {"upper-right pivot, scaled twice", {0, 0}, {50, 50}, {1, 1}, {2, 2, 1}, false, {460, 540, 100, 100}},
        {"stretched over the parent", {0, 0}, {10, 10}, {0.5f, 0.5f}, {1, 1, 1}, true, {560, 640, 400, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* o = box(holder, c.at, c.size, c.pivot);
        o->transform().localScale = c.scale;
        o->transform().stretch = c.stretch;
        expectNear(eng::UiLayout::screenRect(o->transform()), c.screen);
        // The centre is that of the rectangle wherever the pivot lies, so it is checked against
        // the expected corner plus half the size.
        eng::Vec2 centre = eng::UiLayout::screenCenter(o->transform());
        EXPECT_NEAR(centre.x, c.screen.x + c.screen.w / 2, 1e-3);
        EXPECT_NEAR(centre.y, c.screen.y + c.screen.h / 2, 1e-3);
        engine().destroyImmediate(o);
    }
}

TEST_F(UiLayoutTest, HitTestSeesRotationAndNeverAZeroScale) {
    eng::GameObject* bar = box(canvas, {0, 0}, {400, 40});
    const eng::Camera::View view;
    // Both points are 150 from the middle of a bar reaching 200 sideways but only 20 up, so the
    // first is inside and the second outside. A quarter turn must swap the two answers.
    const eng::Vec2 alongX{960 + 150, 540}, alongY{960, 540 + 150};
    EXPECT_TRUE(eng::UiLayout::contains(bar->transform(), alongX, view));
    EXPECT_FALSE(eng::UiLayout::contains(bar->transform(), alongY, view));
    bar->transform().localEulerAngles.z = 90;
    EXPECT_FALSE(eng::UiLayout::contains(bar->transform(), alongX, view));
    EXPECT_TRUE(eng::UiLayout::contains(bar->transform(), alongY, view));
    // A popup shrunk to nothing must not catch every hit at its centre.
    bar->transform().localScale = {0, 0, 1};
    EXPECT_FALSE(eng::UiLayout::contains(bar->transform(), {960, 540}, view));
}

TEST_F(UiLayoutTest, DrawListSortsByCanvasOrderThenHierarchyAndCarriesGroupAlpha) {
    auto picture = [&](eng::GameObject* parent, const char* name) {
        eng::GameObject* o = parent->createChild(name);
        o->addComponent<eng::Image>();
        return o;
    };
    eng::GameObject* back = picture(canvas, "Back");
    eng::GameObject* faded = picture(canvas, "Faded");
    faded->addComponent<eng::CanvasGroup>()->alpha = 0.5f;
    picture(faded, "Inside")->addComponent<eng::CanvasGroup>()->alpha = 0.5f;
    eng::GameObject* raised = picture(back, "Raised");
    auto* c = raised->addComponent<eng::Canvas>();
    // Raised is a child of Back and would follow it directly. Its own order of 3 lifts it out of
    // the parent's place, behind which Faded and Inside come first.
    c->overrideSorting = true;
    c->sortingOrder = 3;
    make("Loose")->addComponent<eng::Image>();  // under no canvas: not drawn

    std::vector<std::string> names;
    std::vector<float> alphas;
    for (const auto& item : eng::UiLayout::drawList(engine())) {
        names.push_back(item.graphic->gameObject()->name());
        alphas.push_back(item.alpha);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "Faded", "Inside", "Raised"}));
    // Alphas multiply down the tree: Inside has 0.5 of its own under 0.5, which gives 0.25. Raised
    // has no group above it and stays at 1. These values are exact in binary, so plain equality
    // works.
    EXPECT_EQ(alphas, (std::vector<float>{1, 0.5f, 0.25f, 1}));
}

// The hit test walks the tree itself instead of building the draw list; on trees of every shape it must find
// the graphic that the draw list shows on top at each point.
TEST_F(UiLayoutTest, HitTestFindsTheTopmostHitTakerOfTheDrawList) {
    // The fixed seed gives the same trees on each run with the same library, so a failing tree can
    // be found again by its number.
    std::mt19937 random(12);
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // A lambda cannot name itself, so it is handed in as self. The return type has to be written
    // out because the body calls self before a type could be deduced.
    auto grow = [&](auto& self, eng::GameObject* o, int depth) -> void {
        o->transform().localPosition = {static_cast<float>(between(-400, 400)), static_cast<float>(between(-300, 300))};
        o->transform().size = {static_cast<float>(between(40, 500)), static_cast<float>(between(40, 400))};
        if (chance(0.1)) o->transform().localEulerAngles.z = static_cast<float>(between(-60, 60));
        // A width scaled to nothing also collapses the children, so whole branches become
        // impossible to hit.
        if (chance(0.03)) o->transform().localScale = {0, 1, 1};
        if (chance(0.15)) {
            auto* c = o->addComponent<eng::Canvas>();
            c->overrideSorting = chance(0.8);
            c->sortingOrder = between(-1, 3);
        }
        if (chance(0.15)) o->addComponent<eng::CanvasGroup>()->blocksRaycasts = chance(0.5);
        if (chance(0.7)) {
            auto* image = o->addComponent<eng::Image>();
            image->raycastTarget = !chance(0.1);
            image->setEnabled(!chance(0.1));
        }
        // Drawn independently of the image above, so one object may carry two graphics, and their
        // order on the same object is tested too.
        if (chance(0.15)) o->addComponent<eng::Text>()->raycastTarget = chance(0.5);
        if (chance(0.08)) o->setActive(false);
        // The root counts as depth 1, so trees have at most four levels, and at most 1 + 3 + 9 +
        // 27 = 40 objects.
        if (depth < 4)
            for (int n = between(0, 3); n > 0; --n) self(self, o->createChild("Child"), depth + 1);
    };

    const eng::Camera::View view;
    std::vector<eng::GameObject*> roots{canvas};
    for (int tree = 0; tree < 25; ++tree) {
        // Earlier trees are hidden, not destroyed, so they must show up neither in the draw list
        // nor in the hit test. The first pass hides the canvas of the fixture.
        for (eng::GameObject* r : roots) r->setActive(false);
        roots.clear();
        for (int n = 0; n < 4; ++n) {
            eng::GameObject* root = make("Root" + std::to_string(n));
            if (n == 3) engine().dontDestroyOnLoad(root);  // drawn after the active scene at the same order
            if (chance(0.8)) root->addComponent<eng::Canvas>()->sortingOrder = between(0, 2);
            grow(grow, root, 1);
            // grow has moved the root by up to 400 world units, while the default view is only
            // 19.2 wide. Without this step most trees would lie off the screen and test nothing.
            root->transform().localPosition = {};
            roots.push_back(root);
        }
        // Nothing changes while the points are tested, so one list serves all 48 by 27 of them.
        const auto list = eng::UiLayout::drawList(engine());
        for (int y = 0; y < 1080; y += 40)
            for (int x = 0; x < 1920; x += 40) {
                const eng::Vec2 p{static_cast<float>(x), static_cast<float>(y)};
                eng::Graphic* expected = nullptr;
                // The list runs from back to front, so the first match from its end is the one on
                // top. If none matches, expected stays null and the hit test must find nothing as
                // well.
                for (auto it = list.rbegin(); it != list.rend() && !expected; ++it)
                    if (it->raycastable && eng::UiLayout::contains(it->graphic->transform(), p, view))
                        expected = it->graphic;
                ASSERT_EQ(eng::UiLayout::topmostHit(engine(), p, view), expected)
                    << "tree " << tree << " at " << x << "," << y;
            }
    }
}

}  // namespace
