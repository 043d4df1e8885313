// The cross-promotion panel's tree and bindings.
#include "scenes/CrossPromoTemplate.h"

#include <string>

#include "core/MyCrossPromote.h"
#include "core/showCrossPromo.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "scenes/Ui.h"

namespace scenes {

namespace {

// Builds a promotion panel from coloured boxes with centred captions, then ties its buttons to the
// promotion component and its close button to a listener that hides it. The run counter sits on
// the root, not on the panel, so hiding the panel leaves the counter's own object active.
eng::GameObject* captioned(eng::GameObject* parent, const std::string& name, const std::string& caption,
                           eng::Vec2 size, eng::Vec3 at, eng::Color color, int fontSize) {
    eng::GameObject* o = parent->createChild(name);
    o->transform().size = size;
    o->transform().localPosition = at;
    o->addComponent<eng::Image>()->color = color;
    eng::GameObject* label = o->createChild("Text");
    label->transform().stretch = true;
    auto* text = label->addComponent<eng::Text>();
    text->text = caption;
    text->fontSize = fontSize;
    text->alignment = eng::TextAlignment::MiddleCenter;
    // Lets a click on the caption reach the box behind it, which carries the button.
    text->raycastTarget = false;
    return o;
}

}  // namespace

std::unique_ptr<eng::GameObject> makeCrossPromoTemplate() {
    auto root = eng::GameObject::make("CrossPromo");
    root->transform().stretch = true;
    auto* counter = root->addComponent<showCrossPromo>();

    eng::GameObject* panel = root->createChild("CrossPromotePanel");
    panel->transform().size = {1200, 600};
    panel->addComponent<eng::Image>()->color = {0.16f, 0.30f, 0.45f, 0.97f};
    eng::GameObject* title = panel->createChild("Title");
    title->transform().size = {1000, 100};
    title->transform().localPosition = {0, 220, 0};
    auto* text = title->addComponent<eng::Text>();
    text->text = "More games from us";
    text->fontSize = 56;
    text->alignment = eng::TextAlignment::MiddleCenter;
    text->raycastTarget = false;
    auto* promote = panel->addComponent<MyCrossPromote>();
    const char* operations[] = {"cross1", "cross2", "cross3"};
    for (int i = 0; i < 3; ++i) {
        // Boxes 300 wide stand at x = -360, 0 and 360, which leaves gaps of 60 between them.
        eng::GameObject* game = captioned(panel, "btnGame" + std::to_string(i + 1), "Game " + std::to_string(i + 1),
                                          {300, 300}, {-360.0f + 360.0f * static_cast<float>(i), -20, 0},
                                          {0.93f, 0.55f, 0.16f, 1}, 44);
        // Binds by method name, so the order of the array matters: btnGame1 calls cross1, and so
        // on.
        game->addComponent<eng::Button>()->onClick.bind(promote, operations[i]);
    }
    eng::GameObject* close = captioned(panel, "btnClose", "X", {90, 90}, {570, 270, 0}, {0.80f, 0.20f, 0.15f, 1}, 48);
    // The listener holds a reference it can test instead of a raw pointer, so a call after the
    // panel is gone does nothing.
    eng::Ref<eng::GameObject> panelRef(panel);
    close->addComponent<eng::Button>()->onClick.addListener([panelRef] {
        if (eng::GameObject* p = panelRef.get()) p->setActive(false);
    });
    ui::modal(panel);
    panel->setActive(false);
    // Gives the counter its link to the panel, which starts hidden.
    counter->panel = panel;
    return root;
}

}  // namespace scenes
