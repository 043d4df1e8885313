// The mixer holder's object and the game's mixer parameter.
#include "scenes/ImmortalTemplate.h"

#include "core/Immortal.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace scenes {

void setUpGameMixer(eng::AudioMixer& mixer) {
    if (!mixer.isExposed("isSound")) mixer.expose("isSound", 0.0f);
}

std::unique_ptr<eng::GameObject> makeImmortalTemplate() {
    eng::AudioMixer& mixer = eng::Engine::get().audio().mixer();
    setUpGameMixer(mixer);
    auto root = eng::GameObject::make("Immortal");
    root->addComponent<Immortal>()->_audioMixed = &mixer;
    return root;
}

}  // namespace scenes
