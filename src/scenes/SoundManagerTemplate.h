// The "Prefab/SoundManager" template: the sound-effect player with its one source and its eighteen clips.
//
// Scenes need no player of their own: SoundManager::instance() makes one from this template on first use. The
// start-up scene should still hold one (this template's tree under the name "SoundManager", as a root), so that
// the player's first run sets both volumes before the main menu's music starts.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/SoundManager.h"

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

// The resource path of each clip is "Music/" followed by the clip field's name ("Music/sound_button_click").
inline constexpr std::string_view kSoundClipFolder = "Music/";

// The player's clip fields by name.
struct SoundManagerClip {
    std::string_view name;
    eng::AudioClipPtr SoundManager::*field;
};
inline constexpr std::array<SoundManagerClip, 18> kSoundManagerClips{{
    {"sound_tap_food", &SoundManager::sound_tap_food},
    {"sound_button_click", &SoundManager::sound_button_click},
    {"sound_button_closed", &SoundManager::sound_button_closed},
    {"sound_cash", &SoundManager::sound_cash},
    {"sound_doneDrink", &SoundManager::sound_doneDrink},
    {"sound_RecycleBin", &SoundManager::sound_RecycleBin},
    {"sound_meat", &SoundManager::sound_meat},
    {"sound_cheese", &SoundManager::sound_cheese},
    {"sound_salad", &SoundManager::sound_salad},
    {"sound_tomato", &SoundManager::sound_tomato},
    {"sound_materialOther", &SoundManager::sound_materialOther},
    {"sound_iap", &SoundManager::sound_iap},
    {"sound_buyTime", &SoundManager::sound_buyTime},
    {"sound_clickCoin", &SoundManager::sound_clickCoin},
    {"sound_dish", &SoundManager::sound_dish},
    {"sound_circleTutorial", &SoundManager::sound_circleTutorial},
    {"sound_button_play", &SoundManager::sound_button_play},
    {"soundCollectGem", &SoundManager::soundCollectGem},
}};

std::unique_ptr<eng::GameObject> makeSoundManagerTemplate();
void registerSoundManagerTemplate(eng::Resources& resources);

}  // namespace scenes
