// The sound harness: clips long enough to be heard across the waits the tests step through.
#include "core/SoundFixture.h"

#include "core/BackgroudMusic.h"
#include "scenes/SoundManagerTemplate.h"

namespace test {

SoundFixture::SoundFixture() {
    plat::Log::setQuiet(true);
    eng::Resources& res = engine().resources();
    scenes::registerSoundManagerTemplate(res);
    for (const char* name : {"sound_tap_food", "sound_button_click", "sound_button_closed", "sound_cash",
                             "sound_doneDrink", "sound_RecycleBin", "sound_meat", "sound_cheese", "sound_salad",
                             "sound_tomato", "sound_materialOther", "sound_iap", "sound_buyTime", "sound_clickCoin",
                             "sound_dish", "sound_circleTutorial", "sound_button_play", "soundCollectGem"})
        res.registerClip(std::string(scenes::kSoundClipFolder) + name, 2.0f);
    for (const char* scene : {"SceneGameplay", "Restaurant2", "Restaurant3", "Restaurant4", "Restaurant5",
                              "Restaurant6", "Restaurant7"})
        res.registerClip(std::string(BackgroudMusic::trackFor(scene)), 60.0f);
    res.registerClip("Music/myMusic/R0_music_Menus", 60.0f);
    res.registerClip("Music/loading_screen", 2.0f);
    res.registerClip("Music/meat_burn", 1.0f);
    // The process starts with both volumes at 0 until the player first runs.
    SettingSoundMusic::volumSound = 0;
    SettingSoundMusic::volumMusic = 0;
    BackgroudMusic::isEnableSound = true;
}

SoundFixture::~SoundFixture() { plat::Log::setQuiet(false); }

}  // namespace test
