// The sound-effect player's template.
#include "scenes/SoundManagerTemplate.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace scenes {

// Builds the sound-effect player as one root object with two audio sources, and fills its clip
// fields from a table of names and member pointers.
std::unique_ptr<eng::GameObject> makeSoundManagerTemplate() {
    auto root = eng::GameObject::make("SoundManager");
    auto* source = root->addComponent<eng::AudioSource>();
    auto* player = root->addComponent<SoundManager>();
    player->audio = source;
    // The kitchen's effects go through the mixer group that the won screen mutes.
    player->kitchen = root->addComponent<eng::AudioSource>();
    player->kitchen->setOutputToMixer(true);

    const eng::Resources& res = eng::Engine::get().resources();
    // For "sound_cash" this loads "Music/sound_cash" into player->sound_cash; a clip field without
    // a table row is not set here.
    for (const SoundManagerClip& c : kSoundManagerClips)
        player->*c.field = res.clip(std::string(kSoundClipFolder) + std::string(c.name));
    return root;
}

void registerSoundManagerTemplate(eng::Resources& resources) {
    // The builder is passed uncalled; when run, it takes its clips from Engine::get(), not from
    // this `resources`.
    resources.registerTemplate("Prefab/SoundManager", makeSoundManagerTemplate);
}

}  // namespace scenes
