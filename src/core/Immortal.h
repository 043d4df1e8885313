// The holder of the audio mixer: one kept across scene loads, it sets the mixer's "isSound" level in decibels.
#pragma once

#include <string>

#include "engine/AudioMixer.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class Immortal : public eng::Behaviour<Immortal> {
public:
    // The kept holder: the first one activated; later ones remove themselves.
    static inline eng::Ref<Immortal> instance;

    // The game's mixer; the engine's own when not set.
    eng::AudioMixer* _audioMixed = nullptr;
    float mute = -80.0f;
    float unmute = 0.0f;
    // The exposed mixer parameter.
    std::string sound = "isSound";

    void MuteSound();
    void UnmuteSound();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

protected:
    // Every activation restores full level; the first holder becomes `instance` and is kept across scene loads.
    void onEnable() override;

private:
    eng::AudioMixer& mixer() const;
};
