// The star effect: a burst of stars that lets taps through, a sparkle sound, and its own removal.
#include "scenes/StarUpgradeTemplate.h"

#include <array>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "upgrades/EffectUpgrade.h"

namespace scenes {

std::unique_ptr<eng::GameObject> makeStarUpgradeTemplate() {
    auto& resources = eng::Engine::get().resources();
    auto root = eng::GameObject::make("starUpgrade");
    root->transform().size = {200, 200};
    // One big star in the middle and four small ones around it; none of them takes a tap.
    struct Star {
        eng::Vec3 at;
        float size;
    };
    const std::array<Star, 5> stars{{{{0, 0, 0}, 110}, {{-70, 50, 0}, 44}, {{72, 46, 0}, 38},
                                     {{-60, -58, 0}, 34}, {{64, -55, 0}, 44}}};
    for (std::size_t i = 0; i < stars.size(); ++i) {
        eng::GameObject* s = root->createChild("Star" + std::to_string(i));
        s->transform().localPosition = stars[i].at;
        s->transform().size = {stars[i].size, stars[i].size};
        auto* image = s->addComponent<eng::Image>();
        image->sprite = resources.sprite("Effect/star");
        image->color = {1, 0.86f, 0.2f, 1};
        image->raycastTarget = false;
    }
    auto* sound = root->addComponent<eng::AudioSource>();
    sound->setClip(resources.clip(EffectUpgrade::sound));
    sound->setPlayOnAwake(true);
    root->addComponent<EffectUpgrade>();
    return root;
}

void registerStarUpgradeTemplate(eng::Resources& resources) {
    resources.registerTemplate(std::string(EffectUpgrade::templatePath), makeStarUpgradeTemplate);
}

}  // namespace scenes
