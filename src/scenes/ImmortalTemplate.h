// The mixer holder as a scene places it: an object "Immortal" whose `Immortal` holds the game's mixer.
//
// Each kitchen scene holds one, so that every level starts at full level again after the won screen muted the
// mixer (each load adds one more kept holder; they are tiny). The sources the won screen silences, the
// kitchen's own effect sources, set outputToMixer; the player's effects, the music and the sources of
// SoundManager::PlaySound do not, so the menus and maps never go quiet.
#pragma once

#include <memory>

namespace eng {
class AudioMixer;
class GameObject;
}  // namespace eng

namespace scenes {

// The game's mixer asset: one exposed level "isSound", 0 dB until something sets it.
void setUpGameMixer(eng::AudioMixer& mixer);
std::unique_ptr<eng::GameObject> makeImmortalTemplate();

}  // namespace scenes
