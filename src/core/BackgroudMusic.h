// The background music of one scene: its track by scene name, the saved music switch, pause and resume.
//
// Every kitchen scene holds one (an object with a looping AudioSource set as `audioSouce`; the kitchen's own
// effect sources in `audios`), since the level screens pause and resume it; the main menu and the upgrade
// scenes hold one with a clip of their own. The world maps play their music through MapController instead.
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class BackgroudMusic : public eng::Behaviour<BackgroudMusic> {
public:
    // The music of the current scene, published when it first runs; absent once its scene is gone.
    static inline eng::Ref<BackgroudMusic> _intance;
    static BackgroudMusic* Intance() { return _intance.get(); }
    // The music switch, saved under "enableSound".
    static inline bool isEnableSound = true;

    // The scene's music source.
    eng::Ref<eng::AudioSource> audioSouce;
    // The scene's effect sources, which the effect slider re-levels.
    std::vector<eng::Ref<eng::AudioSource>> audios;

    // The menus' and maps' track.
    static constexpr std::string_view kMenuTrack = "Music/myMusic/R0_music_Menus";
    // The kitchens' tracks by scene name.
    static const std::array<std::pair<std::string_view, std::string_view>, 7>& tracks();

    // The track of a scene by its name; empty for a scene that keeps the clip it gave its source.
    static std::string_view trackFor(std::string_view sceneName);

    void PauseMusic();
    // Plays whatever the music switch says: a paused track goes on where it stopped.
    void PlayMusic();
    // The scene's music button: flips and saves the switch, then plays or pauses.
    void ClickSound();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override {
        r(audioSouce);
        r(audios);
    }

protected:
    void start() override;
};
