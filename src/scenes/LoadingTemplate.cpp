// The "Loading" overlay: a disk that slides in, five pieces that drop in one after another, a blinking caption.
#include "scenes/LoadingTemplate.h"

#include <string>

#include "core/LoadingAnimation.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace scenes {

std::unique_ptr<eng::GameObject> makeLoadingTemplate() {
    auto root = eng::GameObject::make("Loading");
    root->transform().size = {1920, 1080};

    eng::GameObject* logo = root->createChild("Animlogo");
    logo->transform().size = {1920, 1080};
    auto* anim = logo->addComponent<LoadingAnimation>();

    eng::GameObject* disk = logo->createChild("disk");
    disk->transform().size = {360, 360};
    disk->transform().localPosition = {0, 120, 0};
    anim->disk = disk;

    for (int i = 0; i < 5; ++i) {
        eng::GameObject* piece = logo->createChild("item" + std::to_string(i));
        piece->transform().size = {120, 120};
        piece->transform().localPosition = {-320.0f + 160.0f * static_cast<float>(i), -150, 0};
        anim->item.push_back(piece);
    }

    eng::GameObject* caption = logo->createChild("sliderText");
    caption->transform().size = {600, 80};
    caption->transform().localPosition = {0, -320, 0};
    anim->sliderText = caption;

    eng::GameObject* bar = logo->createChild("slider");
    bar->transform().size = {800, 30};
    bar->transform().localPosition = {0, -400, 0};
    anim->slider = bar;
    return root;
}

void registerLoadingTemplate(eng::Resources& resources) { resources.registerTemplate("Loading", makeLoadingTemplate); }

}  // namespace scenes
