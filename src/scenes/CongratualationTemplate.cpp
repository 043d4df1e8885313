// A restaurant-completion popup: a cover, the restaurant's picture and the button that lets the level go on.
#include "scenes/CongratualationTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "hud/Congratualation.h"
#include "scenes/Ui.h"

namespace scenes {

std::unique_ptr<eng::GameObject> makeCongratualationTemplate(int restaurant) {
    const std::string number = restaurant == 1 ? "" : std::to_string(restaurant);
    auto root = eng::GameObject::make("Congratualation" + number);
    root->transform().size = {1920, 1080};
    // A dim cover that takes the clicks meant for the won screen below.
    root->addComponent<eng::Image>()->color = {0, 0, 0, 0.55f};
    auto* popup = root->addComponent<Congratualation>();
    eng::GameObject* panel =
        ui::image(root.get(), "Panel", "Popup/panel", {0, 0}, {1000, 700}, {1, 0.97f, 0.9f, 1})->gameObject();
    ui::image(panel, "Restaurant", "Congratualation/restaurant" + std::to_string(restaurant), {0, 60}, {800, 420});
    ui::button(panel, "btnGreat", "Popup/btn-great", "", {0, -260}, {320, 120}, popup, "btn_great");
    return root;
}

void registerCongratualationTemplates(eng::Resources& resources) {
    for (int r = 1; r <= 6; ++r) {
        const std::string path = "Prefab/Congratualation" + (r == 1 ? std::string() : std::to_string(r));
        resources.registerTemplate(path, [r] { return makeCongratualationTemplate(r); });
    }
}

}  // namespace scenes
