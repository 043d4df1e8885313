// The rating popup template.
#include "scenes/RatingTemplate.h"

#include "core/RatingManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "scenes/Ui.h"

namespace scenes {

// Builds the rating popup: a full-canvas dim cover with a centred panel holding a title, a message
// and two buttons. The RatingManager on the root receives both buttons' clicks and holds the
// message text.
std::unique_ptr<eng::GameObject> makeRatingTemplate() {
    auto root = eng::GameObject::make("Rating");
    root->transform().size = {1920, 1080};
    // A dim cover that takes the clicks meant for what lies below.
    auto* cover = root->addComponent<eng::Image>();
    cover->color = {0, 0, 0, 0.55f};
    // Added before the panel because the buttons below take it as their click target.
    auto* rating = root->addComponent<RatingManager>();

    eng::GameObject* panel = ui::image(root.get(), "Panel", "Popup/panel", {0, 0}, {1000, 620},
                                       {1, 0.97f, 0.9f, 1})
                                 ->gameObject();
    ui::text(panel, "Title", "Rate Skilloro", 64, {0, 220}, {900, 100});
    // Left blank here; the manager gets the pointer through which the message can be filled in.
    rating->TextRate = ui::text(panel, "TextRate", "", 44, {0, 40}, {880, 220});
    // The last argument is a method name given as a string, so renaming the method means changing
    // it here too.
    ui::button(panel, "btnRate", "Popup/btn-green", "Rate", {-200, -200}, {320, 120}, rating, "SendRate");
    ui::button(panel, "btnClose", "Popup/btn-red", "Not now", {200, -200}, {320, 120}, rating, "closeRate");
    ui::modal(root.get());
    return root;
}

void registerRatingTemplate(eng::Resources& resources) { resources.registerTemplate("Prefab/Rating", makeRatingTemplate); }

}  // namespace scenes
