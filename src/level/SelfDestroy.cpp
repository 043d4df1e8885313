// Timed removal of an effect object, with its sound at the effect volume.
#include "level/SelfDestroy.h"

#include "core/SettingSoundMusic.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"

// Fetches the object's own audio source, sets its volume from the sound setting once, and
// schedules destroy() by name, `time` seconds ahead. An object with no audio source is still
// removed on time.
void SelfDestroy::start() {
    audio = gameObject()->getComponent<eng::AudioSource>();
    if (auto* a = audio.get()) a->setVolume(SettingSoundMusic::volumSound);
    invoke("destroy", time);
}

void SelfDestroy::destroy() { eng::Engine::get().destroy(gameObject()); }

bool SelfDestroy::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<SelfDestroy> table{{"destroy", &SelfDestroy::destroy}};
    return table.call(*this, method, arg) || Component::call(method, arg);
}
