// Audio source states and their hand-over to the player.
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/Engine.h"

namespace eng {

AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      clip_(o.clip_),
      loop_(o.loop_),
      volume_(o.volume_),
      mute_(o.mute_),
      outputToMixer_(o.outputToMixer_),
      playOnAwake_(o.playOnAwake_) {}

AudioSource::~AudioSource() { release(); }

void AudioSource::setClip(AudioClipPtr clip) {
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

// The object itself is read, not the component's own activation: a sibling's activation may play the source
// before the source has been told that the object is shown.
bool AudioSource::shown() const {
    const GameObject* o = gameObject();
    return o && enabled() && !destroyed() && o->isLive() && o->activeInHierarchy();
}

void AudioSource::play() {
    // No clip (a missing one included) or a hidden object: nothing to hear.
    if (!clip_ || !shown()) return;
    state_ = State::Playing;
    restart_ = true;
    enlist();
}

void AudioSource::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::unPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    enlist();
}

void AudioSource::stop() {
    state_ = State::Stopped;
    restart_ = false;
}

bool AudioSource::isPlaying() const { return state_ == State::Playing && shown(); }

double AudioSource::time() const {
    if (state_ == State::Stopped || restart_ || !voice_ || !audio_) return 0.0;
    return audio_->backend().time(voice_);
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

void AudioSource::onDestroy() { release(); }

float AudioSource::gain(const AudioMixer& mixer) const {
    if (mute_) return 0.0f;
    float g = volume_ * (outputToMixer_ ? mixer.groupGain() : 1.0f);
    return std::clamp(g, 0.0f, 1.0f);
}

bool AudioSource::sync(AudioBackend& backend, const AudioMixer& mixer) {
    const bool audible = state_ == State::Playing && shown();
    if (restart_) {
        // The old sound is cut at once; the new one waits until it can be heard.
        if (voice_) backend.stop(voice_);
        voice_ = 0;
        if (audible) {
            restart_ = false;
            voiceGain_ = gain(mixer);
            voicePaused_ = false;
            voice_ = backend.start(*clip_, loop_, voiceGain_);
            if (!voice_) state_ = State::Stopped;  // the player could not play it
        }
    } else if (voice_ && (state_ == State::Stopped || backend.finished(voice_))) {
        backend.stop(voice_);
        voice_ = 0;
        state_ = State::Stopped;
    }
    if (voice_) {
        if (voicePaused_ != !audible) {
            voicePaused_ = !audible;
            voicePaused_ ? backend.pause(voice_) : backend.resume(voice_);
        }
        if (float g = gain(mixer); g != voiceGain_) {
            voiceGain_ = g;
            backend.setGain(voice_, g);
        }
    }
    return voice_ != 0 || restart_;
}

void AudioSource::release() {
    if (audio_) audio_->release(this);
    voice_ = 0;
}

void AudioSource::enlist() {
    if (!audio_ && Engine::exists()) Engine::get().audio().enlist(this);
}

}  // namespace eng
