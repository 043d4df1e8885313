// The map tutorial's panels: each a shade with a message and the one control its step asks for.
#include "scenes/TutorialMapTemplate.h"

#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "map/DragSelectLevel.h"
#include "map/TutorialMap.h"
#include "scenes/LevelButton.h"
#include "scenes/MapBoosts.h"
#include "scenes/PlaceOver.h"
#include "scenes/Ui.h"

namespace scenes {

namespace {

constexpr eng::Color kShade{0, 0, 0, 0.35f};
constexpr eng::Color kBox{1, 0.97f, 0.9f, 1};
constexpr eng::Color kSeeThrough{1, 1, 1, 0.15f};

struct Step {
    const char* message;
    eng::Vec2 messageAt;
    const char* control;  // caption of the step's button; empty for a see-through one over what it points at
    eng::Vec2 controlAt, controlSize;
};

// Above the level popup, whose controls the steps point at.
constexpr eng::Vec2 kOverPopup{0, 475};
// Where the level popup's controls sit on the canvas.
constexpr eng::Vec2 kPlayAt{kLevelPlayAt.x, kLevelPopupY + kLevelPlayAt.y};
constexpr eng::Vec2 kUpgradeAt{kLevelUpgradeAt.x, kLevelPopupY + kLevelUpgradeAt.y};

eng::GameObject* panel(eng::GameObject* root, TutorialMap* tutorial, int i, const Step& s) {
    eng::GameObject* p =
        ui::image(root, "Tutorial" + std::to_string(i), "Tutorial/shade", {0, 0}, {1920, 1080}, kShade)->gameObject();
    p->setActive(false);
    tutorial->Tutorial.push_back(p);
    if (*s.message) {
        ui::image(p, "Box", "Tutorial/box", s.messageAt, {900, 120}, kBox);
        ui::text(p, "Text", s.message, 40, s.messageAt, {860, 110});
    }
    return p;
}

eng::Button* control(eng::GameObject* p, const Step& s) {
    eng::Button* b = ui::button(p, "btnStep", "Tutorial/frame", s.control, s.controlAt, s.controlSize);
    if (!*s.control) b->gameObject()->getComponent<eng::Image>()->color = kSeeThrough;
    if (!*s.control) ui::image(p, "hand", "Tutorial/hand", {s.controlAt.x + 70, s.controlAt.y - 80}, {110, 110});
    return b;
}

}  // namespace

std::unique_ptr<eng::GameObject> makeTutorialMapTemplate() {
    auto root = eng::GameObject::make("TutorialMap");
    root->transform().size = {1920, 1080};
    auto* tutorial = root->addComponent<TutorialMap>();
    const std::array<Step, 10> steps{{
        {"Welcome! Tap OK, then open level 1.", {0, 120}, "OK", {0, -60}, {260, 100}},
        {"Tap level 1.", {0, 200}, "", {}, {}},
        {"Level 2 is open. Tap it!", {0, 200}, "", {}, {}},
        {"Tap Play to start cooking.", kOverPopup, "", kPlayAt, {300, 120}},
        {"Upgrade your kitchen first!", kOverPopup, "", kUpgradeAt, {300, 120}},
        {"Tap the boost to cook with it.", kOverPopup, "", {}, {}},
        {"Tap the boost to cook with it.", kOverPopup, "", {}, {}},
        {"Tap the boost to cook with it.", kOverPopup, "", {}, {}},
        {"You lost a life. Lives come back\nwith time, or buy them with gems.", {0, 120}, "OK", {0, -60}, {260, 100}},
        {"", {}, "", {}, {}},
    }};
    // The boost slots of the level popup, on the canvas.
    const float slotY = kLevelPopupY + kBoostSlotY;
    const std::array<eng::Vec2, 3> slots{{{-250, slotY}, {0, slotY}, {250, slotY}}};
    eng::GameObject* r = root.get();
    for (int i = 0; i < 10; ++i) {
        const Step& s = steps[static_cast<std::size_t>(i)];
        eng::GameObject* p = panel(r, tutorial, i, s);
        switch (i) {
        case 0: control(p, s)->onClick.bind(tutorial, "SetStep", eng::Arg{1}); break;
        case 1:
        case 2: {
            // A copy of the level's button over the map's own: tapping it opens that level as the map's button
            // would.
            const std::string real = "Canvas/Viewport/Offset/Grid/Level" + std::to_string(i);
            DragSelectLevel* copy = levelButton(p, i, {0, 0});
            copy->gameObject()->transform().localScale = {1.4f, 1.4f, 1};
            copy->gameObject()->addComponent<PlaceOver>()->path = real;
            // It shows the open level it leads to.
            copy->gameObject()->find("Texts/Lock")->setActive(false);
            copy->gameObject()->find("Texts/Number")->setActive(true);
            auto* hand = ui::image(p, "hand", "Tutorial/hand", {}, {110, 110})->gameObject()->addComponent<PlaceOver>();
            hand->path = real;
            hand->offset = {70, -80};
            break;
        }
        case 3: control(p, s)->onClick.bind(tutorial, "ClickPlay"); break;
        case 4: control(p, s)->onClick.bind(tutorial, "ScreenUpgrade"); break;
        case 5:
        case 6:
        case 7: {
            const Step over{s.message, s.messageAt, "", slots[static_cast<std::size_t>(i - 5)], {200, 200}};
            eng::Button* b = control(p, over);
            b->onClick.bind(tutorial, "TutorialBoost", eng::Arg{i - 4});
            b->onClick.bind(tutorial, "FinishTutorialBoost", eng::Arg{"TutorialBoost" + std::to_string(i - 4)});
            b->onClick.bind(tutorial, "ActiveStep", eng::Arg{-1});  // the step's panel goes with its control
            break;
        }
        case 8:
            control(p, s)->onClick.bind(tutorial, "FinishTutorial", eng::Arg{std::string("TutorialSubHeart")});
            break;
        default: break;
        }
    }
    return root;
}

void registerTutorialMapTemplate(eng::Resources& resources) {
    resources.registerTemplate("Prefab/Tutorial/TutorialMap", makeTutorialMapTemplate);
}

}  // namespace scenes
