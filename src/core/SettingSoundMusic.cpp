// Volume sliders: the fill, the process-wide volume, and the sources that follow it at once.
#include "core/SettingSoundMusic.h"

#include "core/BackgroudMusic.h"
#include "core/MapMusic.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"

// Sets only the fill image and leaves the slider's own value alone. An object without a parent
// takes the music branch.
void SettingSoundMusic::start() {
    eng::GameObject* parent = gameObject()->parent();
    showFill(parent && parent->name() == "SliderSound" ? volumSound : volumMusic);
}

void SettingSoundMusic::showFill(float value) {
    if (eng::Image* fill = fillSlier.get()) fill->setFillAmount(value);
}

// SoundManager reads volumSound again for each effect it plays, so only the sources listed in
// `audios` need the new level pushed to them here.
void SettingSoundMusic::SliderSound() {
    eng::Slider* slider = sliderSound.get();
    if (!slider) return;
    showFill(slider->value());
    volumSound = slider->value();
    if (BackgroudMusic* music = BackgroudMusic::Intance())
        for (const auto& source : music->audios)
            if (eng::AudioSource* s = source.get()) s->setVolume(volumSound);
}

// Works like SliderSound but writes volumMusic. The map's two sources and the background player
// are checked one by one, so whichever of them is present follows the slider at once and an absent
// one is skipped.
void SettingSoundMusic::SliderMusic() {
    eng::Slider* slider = sliderSound.get();
    if (!slider) return;
    const float value = slider->value();
    showFill(value);
    volumMusic = value;
    if (MapMusic* map = MapMusic::plugged.get()) {
        if (eng::AudioSource* s = map->audioMap.get()) s->setVolume(value);
        if (eng::AudioSource* s = map->audioWave.get()) s->setVolume(value);
    }
    if (BackgroudMusic* music = BackgroudMusic::Intance())
        if (eng::AudioSource* s = music->audioSouce.get()) s->setVolume(value);
}

bool SettingSoundMusic::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<SettingSoundMusic> table{
        {"SliderSound", &SettingSoundMusic::SliderSound},
        {"SliderMusic", &SettingSoundMusic::SliderMusic},
    };
    // The table is tried first, and a name it doesn't hold goes on to the base class.
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
