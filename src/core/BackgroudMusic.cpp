// Scene music: the track table, the switch and the play rules.
#include "core/BackgroudMusic.h"

#include <array>
#include <utility>

#include "core/SettingsStoreX.h"
#include "core/SoundVolumes.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"

namespace {

// The views point at string literals and stay valid for the whole run. The size 7 is also part of
// the return type of tracks(), so a new row means changing it here, there and in the header.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTracks{{
    {"SceneGameplay", "Music/myMusic/R1_music_FriedChicken"},
    {"Restaurant2", "Music/myMusic/R2_music_pizza"},
    {"Restaurant3", "Music/myMusic/R3_music_FastFood"},
    {"Restaurant4", "Music/myMusic/R4_music_Grill"},
    {"Restaurant5", "Music/myMusic/R5_music_mexican"},
    {"Restaurant6", "Music/myMusic/R6_music_japanese"},
    {"Restaurant7", "Music/myMusic/R7_music_chinese"},
}};

// A paused source goes on where it stopped, a silent one starts from the beginning, a playing one plays on.
void playOrResume(eng::AudioSource& source) {
    // The pause is tested first because a paused source would otherwise fall through to play() and
    // lose its position.
    if (source.isPaused())
        source.unPause();
    else if (source.state() != eng::AudioSource::State::Playing)
        source.play();
}

}  // namespace

const std::array<std::pair<std::string_view, std::string_view>, 7>& BackgroudMusic::tracks() { return kTracks; }

// Names must match exactly: "Restaurant2" gives the R2 track, while "MainMenu" has no row and
// gives an empty view.
std::string_view BackgroudMusic::trackFor(std::string_view sceneName) {
    for (const auto& [scene, track] : kTracks)
        if (scene == sceneName) return track;
    return {};
}

void BackgroudMusic::start() {
    _intance = this;
    eng::Engine& engine = eng::Engine::get();
    eng::AudioSource* source = audioSouce.get();
    // The clip is set before anything plays. An empty track leaves the source with the clip its
    // scene gave it.
    if (std::string_view track = trackFor(engine.activeSceneName()); !track.empty() && source)
        source->setClip(engine.resources().clip(track));
    // A switch that was never saved counts as on. It is read before the test for a source, so the
    // shared value is right even in a scene without one.
    isEnableSound = SettingsStoreX::GetBool("enableSound", true);
    if (!source) return;
    if (isEnableSound)
        playOrResume(*source);
    else
        source->pause();
    // Set in both branches, so music that starts silent already has the right level when
    // ClickSound turns it on.
    source->setVolume(SoundVolumes::volumMusic);
}

void BackgroudMusic::PauseMusic() {
    if (eng::AudioSource* s = audioSouce.get()) s->pause();
}

void BackgroudMusic::PlayMusic() {
    if (eng::AudioSource* s = audioSouce.get()) playOrResume(*s);
}

// With the switch on, one click saves false and pauses; the next saves true and resumes the track
// where it stopped. The switch changes even when the scene has no source.
void BackgroudMusic::ClickSound() {
    isEnableSound = !isEnableSound;
    SettingsStoreX::SetBool("enableSound", isEnableSound);
    if (isEnableSound)
        PlayMusic();
    else
        PauseMusic();
}

bool BackgroudMusic::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<BackgroudMusic> table{
        {"PauseMusic", &BackgroudMusic::PauseMusic},
        {"PlayMusic", &BackgroudMusic::PlayMusic},
        {"ClickSound", &BackgroudMusic::ClickSound},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
