// The "Prefab/SoundManager" template: the sound-effect player with its one source and its eighteen clips.
//
// Scenes need no player of their own: SoundManager::instance() makes one from this template on first use. The
// start-up scene should still hold one (this template's tree under the name "SoundManager", as a root), so that
// the player's first run sets both volumes before the main menu's music starts.
#pragma once

#include <memory>
#include <string_view>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

// The resource path of each clip is "Music/" followed by the clip field's name ("Music/sound_button_click").
inline constexpr std::string_view kSoundClipFolder = "Music/";

std::unique_ptr<eng::GameObject> makeSoundManagerTemplate();
void registerSoundManagerTemplate(eng::Resources& resources);

}  // namespace scenes
