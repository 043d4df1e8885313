// The "Loading" overlay: a cover, a disk that slides in, five pieces that drop in one after another, a caption.
#include "scenes/LoadingTemplate.h"

#include <string>

#include "core/LoadingAnimation.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "scenes/Ui.h"

namespace scenes {

// Builds the overlay as a detached object tree owned by the caller, and registers that builder
// under the path "Loading". The LoadingAnimation on "Animlogo" gets the disk, the pieces, the
// caption and the bar as object pointers, so it drives objects that it doesn't create.
std::unique_ptr<eng::GameObject> makeLoadingTemplate() {
    auto root = eng::GameObject::make("Loading");
    root->transform().size = {1920, 1080};
    // The cover also takes every click while the scene changes.
    auto* cover = root->addComponent<eng::Image>();
    cover->sprite.path = "Loading/background";
    cover->sprite.nativeSize = {1920, 1080};
    cover->color = {1, 0.55f, 0.25f, 1};

    eng::GameObject* logo = ui::node(root.get(), "Animlogo", {0, 0}, {1920, 1080});
    auto* anim = logo->addComponent<LoadingAnimation>();
    anim->disk = ui::image(logo, "disk", "Loading/disk", {0, 140}, {380, 380}, {1, 0.97f, 0.9f, 1})->gameObject();

    const char* pieces[] = {"Loading/burger", "Loading/hotdog", "Loading/soda", "Loading/fries", "Loading/taco"};
    for (int i = 0; i < 5; ++i) {
        // Stored from left to right: x is -360 + 180 * i, so the pieces stand at -360, -180, 0,
        // 180 and 360, centred under the disk.
        anim->item.push_back(
            ui::image(logo, "item" + std::to_string(i), pieces[i], {-360.0f + 180.0f * static_cast<float>(i), -160},
                      {140, 140})
                ->gameObject());
    }

    anim->sliderText = ui::text(logo, "sliderText", "Loading...", 60, {0, -320}, {700, 100}, ui::kPaper)->gameObject();
    eng::Image* bar = ui::image(logo, "slider", "Loading/bar", {0, -420}, {800, 30}, ui::kPaper);
    // The bar starts empty, and the animation is given its object rather than the Image itself.
    bar->setFillAmount(0);
    anim->slider = bar->gameObject();
    return root;
}

void registerLoadingTemplate(eng::Resources& resources) { resources.registerTemplate("Loading", makeLoadingTemplate); }

}  // namespace scenes
