// The world map's object templates.
#include "scenes/WorldMapTemplates.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "map/CommingSoon.h"
#include "scenes/Ui.h"

namespace scenes {

// Two factories each build a detached object tree and hand it to the caller through a unique_ptr,
// sharing no state with each other. The registration at the end passes the functions themselves
// under their resource paths, not finished trees, so registering builds nothing by itself.
std::unique_ptr<eng::GameObject> makeImageLevelTemplate() {
    auto root = eng::GameObject::make("ImageLevel");
    root->transform().size = {104, 104};
    auto* image = root->addComponent<eng::Image>();
    image->sprite.path = "MapScreen/level-open";
    image->sprite.nativeSize = {104, 104};
    image->color = {1, 0.8f, 0.3f, 1};
    image->raycastTarget = false;
    return root;
}

std::unique_ptr<eng::GameObject> makeCommingSoonTemplate() {
    auto root = eng::GameObject::make("CommingSoon");
    root->transform().size = {1920, 1080};
    // A full-screen dim layer, so that the map behind takes no taps.
    auto* dim = root->addComponent<eng::Image>();
    dim->sprite.path = "Popup/dim";
    dim->sprite.nativeSize = {1920, 1080};
    dim->color = {0, 0, 0, 0.55f};
    // Must exist before the buttons below, which take this component as the target of their
    // clicks.
    auto* soon = root->addComponent<CommingSoon>();
    eng::GameObject* panel =
        ui::image(root.get(), "Panel", "Popup/panel", {0, 0}, {900, 520}, {1, 0.97f, 0.9f, 1})->gameObject();
    ui::text(panel, "Title", "Coming soon", 72, {0, 150}, {800, 110});
    ui::text(panel, "Content", "More restaurants are on their way.", 40, {0, 20}, {800, 120});
    // The last argument names the handler as a string, so renaming a CommingSoon handler means
    // changing it here too; the compiler won't notice a mismatch.
    ui::button(panel, "btnOK", "Popup/btn-green", "OK", {-170, -170}, {280, 110}, soon, "ClickOK_btn");
    ui::button(panel, "btnClose", "Popup/btn-red", "Close", {170, -170}, {280, 110}, soon, "Click_closeBTN");
    ui::modal(root.get());
    return root;
}

void registerWorldMapTemplates(eng::Resources& resources) {
    resources.registerTemplate("Prefab/ImageLevel", makeImageLevelTemplate);
    resources.registerTemplate("Prefab/CommingSoon", makeCommingSoonTemplate);
}

}  // namespace scenes
