// The engine's sound: the player backend, the mixer, and the sources that currently use the player.
#pragma once

#include <memory>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/AudioMixer.h"
#include "engine/Ref.h"

namespace eng {

class AudioSource;

class Audio {
public:
    // Starts with the silent player; a front end installs a real one.
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    AudioBackend& backend() { return *backend_; }
    // Meant for start-up: sources that were using the old player start their clips again from the beginning.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioMixer& mixer() { return mixer_; }

    // Called once a frame at the end of the engine's step: moves playback on by the real frame time, ends
    // finished clips and hands every source's play, pause, visibility and level to the player.
    void endFrame(double realDt);

private:
    friend class AudioSource;
    void enlist(AudioSource* source);
    void release(AudioSource* source);

    std::unique_ptr<AudioBackend> backend_;
    AudioMixer mixer_;
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace eng
