// Tutorial step panels: the shade blocks the level, the lifted element alone takes taps, popups stay on top.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/PointerEvents.h"
#include "engine/UiLayout.h"
#include "scenes/TutorialLift.h"
#include "scenes/TutorialPanel.h"
#include "support/Harness.h"

namespace {

using Journal = std::vector<std::string>;

// Writes its label into a journal shared by all recorders, so a test can read which objects
// received a pointer-down and in what order.
class DownRecorder : public eng::Behaviour<DownRecorder>, public eng::PointerDownHandler {
public:
    DownRecorder(std::shared_ptr<Journal> j, std::string label) : journal_(std::move(j)), label_(std::move(label)) {}
    void onPointerDown(const eng::PointerEvent&) override { journal_->push_back(label_); }

private:
    // Owned jointly with the fixture and the other recorders, so a push stays valid whichever of
    // them is destroyed first.
    std::shared_ptr<Journal> journal_;
    std::string label_;
};

class TutorialPanelTest : public test::Harness {
protected:
    std::shared_ptr<Journal> taps = std::make_shared<Journal>();
    eng::GameObject* canvas = nullptr;
    eng::GameObject* overlay = nullptr;

    // The name is read by createChild first and moved into the recorder at its last use, so object
    // and journal label match. The offsets count from the parent, which lets a button under
    // another parent land on the same spot.
    eng::GameObject* button(eng::GameObject* parent, std::string name, float x, float y) {
        eng::GameObject* o = parent->createChild(name);
        o->transform().localPosition = {x, y, 0};
        o->transform().size = {150, 110};
        o->addComponent<eng::Image>();
        o->addComponent<DownRecorder>(taps, std::move(name));
        return o;
    }

    TutorialPanelTest() {
        canvas = make("Canvas");
        canvas->addComponent<eng::Canvas>();
        eng::GameObject* kitchen = canvas->createChild("Kitchen");
        button(kitchen, "Bun", -400, -300);
        button(kitchen, "Patty", 200, -300);
        overlay = canvas->createChild("Tutorial");  // last: over the kitchen
        overlay->transform().size = {1920, 1080};
        // One frame passes before any test body, so panels are added to a tree that has already
        // been through an update.
        frames(1);
    }

    // Taps each kitchen button and the screen's free middle; the taps that reached a handler.
    Journal tapAll() {
        // Without this a second call in the same test would return the taps of the first as well.
        taps->clear();
        tap("Canvas/Kitchen/Bun");
        tap("Canvas/Kitchen/Patty");
        return *taps;
    }
};

TEST_F(TutorialPanelTest, OnlyTheLiftedElementTakesTapsWhileItsPanelShows) {
    eng::GameObject* panel = scenes::tutorialPanel(overlay, "Tutorial0", "Tap the bun.");
    scenes::TutorialLift* lift = scenes::liftWhileShown(panel, "Canvas/Kitchen/Bun");
    // The baseline: both taps arrive, in the order tapAll sends them. A panel starts hidden, so
    // setting up the lift alone changes nothing.
    EXPECT_EQ(tapAll(), (Journal{"Bun", "Patty"})) << "a hidden panel blocks nothing";

    panel->setActive(true);
    // The missing Patty shows that the shade blocks the kitchen, and the Bun that the lift takes
    // it over the shade.
    EXPECT_EQ(tapAll(), (Journal{"Bun"}));
    ASSERT_NE(lift->pointer.get(), nullptr);
    // Both centres are taken in screen space, so they compare directly whatever parents the two
    // transforms have.
    const eng::Vec2 hand = eng::UiLayout::screenCenter(lift->pointer->transform());
    const eng::Vec2 bun = eng::UiLayout::screenCenter(find("Canvas/Kitchen/Bun")->transform());
    EXPECT_NEAR(hand.x, bun.x, 1) << "the hand points at the lifted element";
    EXPECT_NEAR(hand.y, bun.y, 1);

    panel->setActive(false);
    EXPECT_EQ(tapAll(), (Journal{"Bun", "Patty"})) << "the element sinks back with its panel";
}

TEST_F(TutorialPanelTest, AnElementLiftedByTwoPanelsStaysLiftedWhenTheyTakeTurns) {
    eng::GameObject* first = scenes::tutorialPanel(overlay, "Tutorial0", "Tap the bun.");
    eng::GameObject* second = scenes::tutorialPanel(overlay, "Tutorial1", "Again!");
    scenes::liftWhileShown(first, "Canvas/Kitchen/Bun");
    scenes::liftWhileShown(second, "Canvas/Kitchen/Bun", false);
    first->setActive(true);
    second->setActive(true);  // a tutorial shows the next step's panel, then hides the others
    // The second panel still needs the bun here. If hiding the first one simply put the element
    // back, the shade would swallow the tap and the journal would be empty.
    first->setActive(false);
    EXPECT_EQ(tapAll(), (Journal{"Bun"}));
}

TEST_F(TutorialPanelTest, AnElementThatShowsAfterItsPanelIsLiftedOnceItShows) {
    eng::GameObject* bun = find("Canvas/Kitchen/Bun");
    bun->setActive(false);
    eng::GameObject* panel = scenes::tutorialPanel(overlay, "Tutorial0", "Collect the coins.");
    scenes::liftWhileShown(panel, "Canvas/Kitchen/Bun");
    panel->setActive(true);
    // A frame runs with the panel up and no bun to lift, so the lift has to happen later, in the
    // frame after the bun shows.
    frames(1);
    bun->setActive(true);
    frames(1);
    EXPECT_EQ(tapAll(), (Journal{"Bun"}));
}

TEST_F(TutorialPanelTest, APopupOverTheTutorialTakesTapsOverAShownPanel) {
    eng::GameObject* panel = scenes::tutorialPanel(overlay, "Tutorial0", "Tap the bun.");
    scenes::liftWhileShown(panel, "Canvas/Kitchen/Bun");
    panel->setActive(true);
    // Built before the overlay, as the level's popups are.
    eng::GameObject* popup = canvas->createChild("Popup");
    // As first sibling the popup lies under both the kitchen and the overlay, so only overTutorial
    // can bring it to the front.
    popup->setAsFirstSibling();
    button(popup, "Continue", -400, -300);  // over the lifted bun
    scenes::overTutorial(popup);
    taps->clear();
    // The tap aims at the bun, but Continue has the same offsets, so both lie under this point and
    // the one on top takes it.
    tap("Canvas/Kitchen/Bun");
    EXPECT_EQ(*taps, (Journal{"Continue"}));
}

TEST_F(TutorialPanelTest, ThePointersRingFillsInHalfASecondEachTimeItsPanelShows) {
    eng::GameObject* panel = scenes::tutorialPanel(overlay, "Tutorial0", "Tap the bun.");
    scenes::TutorialLift* lift = scenes::liftWhileShown(panel, "Canvas/Kitchen/Bun");
    auto* ring = lift->pointer->find("Image/Circle")->getComponent<eng::Image>();
    // The second round shows that the fill starts again from 0 instead of staying at the 1 the
    // first round ended on.
    for (int showing = 0; showing < 2; ++showing) {
        panel->setActive(true);
        EXPECT_FLOAT_EQ(ring->fillAmount(), 0) << showing;
        // A quarter of a second is half of the half-second fill, hence 0.5. The tolerance of 0.05
        // allows for 0.025 s of frame rounding.
        step(0.25);
        EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.05f) << showing;
        // Now 0.75 s have passed, more than the fill needs, so the value must stop at 1 and not
        // run on to 1.5.
        step(0.5);
        EXPECT_FLOAT_EQ(ring->fillAmount(), 1) << showing;
        panel->setActive(false);
    }
}

}  // namespace
