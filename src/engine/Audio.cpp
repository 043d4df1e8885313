// The once-a-frame hand-over from audio sources to the player.
#include "engine/Audio.h"

#include <algorithm>

#include "engine/AudioSource.h"
#include "engine/SilentAudioBackend.h"

namespace eng {

// Starting silent keeps backend_ non-null, so the other methods call it unchecked.
Audio::Audio() : backend_(std::make_unique<SilentAudioBackend>()) {}

// Sources still alive here lose their link and voice number, so neither refers to a player that is
// gone.
Audio::~Audio() {
    for (auto& r : sources_)
        if (AudioSource* s = r.get()) {
            s->audio_ = nullptr;
            s->voice_ = 0;
        }
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    for (auto& r : sources_) {
        AudioSource* s = r.get();
        if (!s || !s->voice_) continue;
        // The voice number belongs to the old backend, so it is stopped there before the swap; a
        // source whose state is not Stopped is flagged to restart.
        backend_->stop(s->voice_);
        s->voice_ = 0;
        s->restart_ = s->state_ != AudioSource::State::Stopped;
    }
    backend_ = std::move(backend);
}

void Audio::endFrame(double realDt) {
    backend_->advance(realDt);
    // Sources are not created or destroyed while they sync, so the list holds still.
    std::erase_if(sources_, [&](Ref<AudioSource>& r) {
        AudioSource* s = r.get();
        if (!s) return true;
        // A source whose sync returns false leaves the list and must be enlisted again to be
        // synced.
        if (s->sync(*backend_, mixer_)) return false;
        s->audio_ = nullptr;
        return true;
    });
}

void Audio::enlist(AudioSource* source) {
    source->audio_ = this;
    sources_.emplace_back(source);
}

void Audio::release(AudioSource* source) {
    if (source->voice_) backend_->stop(source->voice_);
    source->voice_ = 0;
    source->audio_ = nullptr;
    std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return r.address() == source; });
}

}  // namespace eng
