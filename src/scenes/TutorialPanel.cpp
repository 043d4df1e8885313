// Tutorial step panels: shade, caption box, hand and ring, lifted element.
#include "scenes/TutorialPanel.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "hud/CircleTutorial.h"
#include "scenes/TutorialLift.h"
#include "scenes/Ui.h"

namespace scenes {

namespace {

constexpr eng::Color kShade{0, 0, 0, 0.6f};
constexpr eng::Color kBox{1, 0.97f, 0.9f, 1};
constexpr eng::Color kRing{1, 0.85f, 0.2f, 0.9f};

}  // namespace

eng::GameObject* tutorialPanel(eng::GameObject* overlay, std::string name, std::string caption, eng::Vec2 captionAt) {
    eng::GameObject* p = ui::image(overlay, std::move(name), "Tutorial/shade", {}, {1920, 1080}, kShade)->gameObject();
    p->transform().stretch = true;
    if (!caption.empty()) {
        eng::GameObject* box = ui::image(p, "Image", "Tutorial/box", captionAt, {1000, 150}, kBox)->gameObject();
        ui::text(box, "Text", std::move(caption), 44, {}, {960, 140});
    }
    p->setActive(false);
    return p;
}

eng::GameObject* pointAt(eng::GameObject* panel, eng::Vec2 at) {
    eng::GameObject* hand = ui::node(panel, "hand", at, {110, 110});
    // Drawn over the element it points at, which may be lifted over the panel.
    auto* canvas = hand->addComponent<eng::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = TutorialLift::kOrder + 1;
    eng::Image* ring = ui::image(hand, "Circle", "Tutorial/circle", {-60, 70}, {170, 170}, kRing);
    ring->fillMethod = eng::FillMethod::Radial360;
    ring->raycastTarget = false;
    ring->gameObject()->addComponent<CircleTutorial>();
    ui::image(hand, "Image", "Tutorial/hand", {}, {110, 110})->raycastTarget = false;
    return hand;
}

TutorialLift* liftWhileShown(eng::GameObject* panel, std::string path, bool withHand) {
    eng::GameObject* holder = panel->createChild("Lift");
    auto* lift = holder->addComponent<TutorialLift>();
    lift->path = std::move(path);
    if (withHand) lift->pointer = pointAt(panel, {});
    return lift;
}

void overTutorial(eng::GameObject* popup) {
    auto* canvas = popup->addComponent<eng::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kOverTutorialOrder;
}

}  // namespace scenes
