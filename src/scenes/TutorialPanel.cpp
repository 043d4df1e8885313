// Tutorial step panels: shade, caption box, hand and ring, lifted element.
#include "scenes/TutorialPanel.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "hud/CircleTutorial.h"
#include "scenes/TutorialHand.h"
#include "scenes/TutorialLift.h"
#include "scenes/Ui.h"

namespace scenes {

namespace {

constexpr eng::Color kShade{0, 0, 0, 0.6f};
constexpr eng::Color kBox{1, 0.97f, 0.9f, 1};
constexpr eng::Color kRing{1, 0.85f, 0.2f, 0.55f};

void sortAt(eng::GameObject* o, int order) {
    auto* canvas = o->addComponent<eng::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

}  // namespace

eng::GameObject* tutorialPanel(eng::GameObject* overlay, std::string name, std::string caption, eng::Vec2 captionAt) {
    eng::GameObject* p = ui::image(overlay, std::move(name), {}, {}, {1920, 1080}, kShade)->gameObject();
    p->transform().stretch = true;
    if (!caption.empty()) {
        eng::GameObject* box = ui::image(p, "Image", "Tutorial/box", captionAt, {1000, 150}, kBox)->gameObject();
        ui::text(box, "Text", std::move(caption), 44, {}, {960, 140});
    }
    p->setActive(false);
    return p;
}

eng::GameObject* pointAt(eng::GameObject* panel, eng::Vec2 at) {
    eng::GameObject* hand = ui::node(panel, "hand", at, {150, 110});
    // The hand above the element, pointing down at it, drawn over it even when the element is lifted.
    eng::Image* picture = ui::image(hand, "Image", "Tutorial/hand", kHandAt, {kHandSide, kHandSide});
    picture->raycastTarget = false;
    picture->transform().localEulerAngles = {0, 0, 180};
    sortAt(picture->gameObject(), TutorialLift::kOrder + 1);
    // The ring: a glow round the element that sweeps in, behind a lifted element and over the shade. Its size
    // is the element's, with a margin, once a lift knows the element.
    eng::Image* ring = ui::image(picture->gameObject(), "Circle", {}, kHandAt, {190, 150}, kRing);
    ring->transform().localEulerAngles = {0, 0, 180};  // upright again inside the turned hand
    ring->fillMethod = eng::FillMethod::Radial360;
    ring->raycastTarget = false;
    ring->gameObject()->addComponent<CircleTutorial>();
    sortAt(ring->gameObject(), TutorialLift::kOrder - 1);
    return hand;
}

TutorialLift* liftWhileShown(eng::GameObject* panel, std::string path, bool withHand) {
    eng::GameObject* holder = panel->createChild("Lift");
    auto* lift = holder->addComponent<TutorialLift>();
    lift->path = std::move(path);
    if (withHand) lift->pointer = pointAt(panel, {});
    return lift;
}

void overTutorial(eng::GameObject* popup) { sortAt(popup, kOverTutorialOrder); }

}  // namespace scenes
