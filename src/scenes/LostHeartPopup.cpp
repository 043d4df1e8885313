// The level's life popup.
#include "scenes/LostHeartPopup.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "map/LostHeart.h"
#include "scenes/LevelPalette.h"
#include "scenes/Ui.h"

namespace scenes {

// Builds the popup as a full-screen shade with a panel on it, and wires three buttons by method
// name to the LostHeart component on the shade. The tree is returned hidden and at scale zero, so
// opening it takes both activating it and raising its scale.
eng::GameObject* buildLostHeartPopup(eng::GameObject* parent) {
    // The shade fills the screen, so the kitchen behind takes no taps while the popup is open.
    eng::GameObject* popup = ui::image(parent, "LostHeart", {}, {}, {1920, 1080}, palette::kShade)->gameObject();
    auto* lost = popup->addComponent<LostHeart>();
    eng::GameObject* panel = ui::image(popup, "Panel", "Popup/panel", {0, 0}, {900, 560}, palette::kPopup)->gameObject();
    ui::text(panel, "Title", "Lives", 64, {0, 200}, {800, 90});
    ui::text(panel, "Content", "Leave and lose a life, or restore 5 lives for 5 gems and play again.", 36, {0, 70},
             {820, 140});
    auto choice = [&](const char* name, const char* caption, float x, const char* method, eng::Color color) {
        // The method is passed as a string, so renaming one in LostHeart means changing its name
        // here too.
        eng::Button* b = ui::button(panel, name, {}, caption, {x, -150}, {260, 110}, lost, method);
        b->gameObject()->getComponent<eng::Image>()->color = color;
    };
    choice("btnLeave", "Leave", -290, "BackMap", palette::kStop);
    choice("btnStay", "Stay", 0, "ClosedPopUp", palette::kGo);
    choice("btnRestore", "5 gems", 290, "BuyHeart", palette::kGo);
    ui::modal(popup);
    popup->transform().localScale = {0, 0, 0};
    return ui::hidden(popup);
}

}  // namespace scenes
