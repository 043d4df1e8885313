// The sound-effect player's template.
#include "scenes/SoundManagerTemplate.h"

#include <string>

#include "core/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace scenes {

// Builds the sound-effect player as one object with two audio sources and the component that holds
// both, then fills its clip fields from the engine's resources. The start-up scene calls this
// directly and adds the result as a root, while registration offers the same builder by path. The
// caller owns the returned tree.
std::unique_ptr<eng::GameObject> makeSoundManagerTemplate() {
    auto root = eng::GameObject::make("SoundManager");
    auto* source = root->addComponent<eng::AudioSource>();
    auto* player = root->addComponent<SoundManager>();
    player->audio = source;
    // The kitchen's effects go through the mixer group that the won screen mutes.
    player->kitchen = root->addComponent<eng::AudioSource>();
    // Only this second source is routed here, so muting the group does not touch the first.
    player->kitchen->setOutputToMixer(true);

    const eng::Resources& res = eng::Engine::get().resources();
    // The folder is a string_view, so it becomes a string before joining: "sound_cash" looks up
    // "Music/sound_cash".
    auto clip = [&](const char* name) { return res.clip(std::string(kSoundClipFolder) + name); };
    player->sound_tap_food = clip("sound_tap_food");
    player->sound_button_click = clip("sound_button_click");
    player->sound_button_closed = clip("sound_button_closed");
    player->sound_cash = clip("sound_cash");
    player->sound_doneDrink = clip("sound_doneDrink");
    player->sound_RecycleBin = clip("sound_RecycleBin");
    player->sound_meat = clip("sound_meat");
    player->sound_cheese = clip("sound_cheese");
    player->sound_salad = clip("sound_salad");
    player->sound_tomato = clip("sound_tomato");
    player->sound_materialOther = clip("sound_materialOther");
    player->sound_iap = clip("sound_iap");
    player->sound_buyTime = clip("sound_buyTime");
    player->sound_clickCoin = clip("sound_clickCoin");
    player->sound_dish = clip("sound_dish");
    player->sound_circleTutorial = clip("sound_circleTutorial");
    player->sound_button_play = clip("sound_button_play");
    player->soundCollectGem = clip("soundCollectGem");
    return root;
}

void registerSoundManagerTemplate(eng::Resources& resources) {
    // Hands over the function, not a built tree, so clips are looked up when it runs.
    resources.registerTemplate("Prefab/SoundManager", makeSoundManagerTemplate);
}

}  // namespace scenes
