// The mixer holder: full level on every activation, mute for the won screen.
#include "core/Immortal.h"

#include "engine/Engine.h"
#include "engine/MethodTable.h"

eng::AudioMixer& Immortal::mixer() const {
    return _audioMixed ? *_audioMixed : eng::Engine::get().audio().mixer();
}

void Immortal::onEnable() {
    mixer().setFloat(sound, 0.0f);
    // One holder is kept: a later one (every kitchen brings its own) removes itself, as a duplicate sound player
    // does, so that holders do not pile up level after level.
    if (Immortal* kept = instance.get(); kept && kept != this) {
        eng::Engine::get().destroy(gameObject());
        return;
    }
    instance = this;
    eng::Engine::get().dontDestroyOnLoad(gameObject());
}

void Immortal::MuteSound() { mixer().setFloat(sound, mute); }

void Immortal::UnmuteSound() { mixer().setFloat(sound, unmute); }

bool Immortal::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<Immortal> table{
        {"MuteSound", &Immortal::MuteSound},
        {"UnmuteSound", &Immortal::UnmuteSound},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
