// Voice bookkeeping of the headless player.
#include "engine/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Gives each started clip a numbered voice and moves its position forward by the time passed to
// advance, without producing sound. Ids count up and are not reused, so an id kept after stop
// finds nothing and the calls on it have no effect. A voice that reaches its end stays in the map,
// marked finished, until stop erases it.
VoiceId SilentAudioBackend::start(const AudioClip& clip, bool loop, float gain) {
    VoiceId id = next_++;
    voices_.emplace(id, Voice{clip.path, std::max(0.0, double(clip.duration)), loop, gain});
    return id;
}

void SilentAudioBackend::stop(VoiceId voice) { voices_.erase(voice); }

void SilentAudioBackend::pause(VoiceId voice) {
    if (Voice* v = find(voice)) v->paused = true;
}

void SilentAudioBackend::resume(VoiceId voice) {
    if (Voice* v = find(voice)) v->paused = false;
}

void SilentAudioBackend::setGain(VoiceId voice, float gain) {
    if (Voice* v = find(voice)) v->gain = gain;
}

double SilentAudioBackend::time(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->time : 0.0;
}

// An unknown or stopped voice also counts as finished, so a caller waiting for the end is not left
// waiting.
bool SilentAudioBackend::finished(VoiceId voice) const {
    const Voice* v = find(voice);
    return !v || v->finished;
}

void SilentAudioBackend::advance(double realDt) {
    for (auto& [id, v] : voices_) {
        if (v.paused || v.finished) continue;
        v.time += realDt;
        // The remainder keeps the overshoot: a 2 s loop at 1.9 s advanced by 0.3 s goes on at 0.2
        // s.
        if (v.loop) {
            // A looping clip of no length just keeps running at position 0.
            v.time = v.duration > 0 ? std::fmod(v.time, v.duration) : 0.0;
        } else if (v.time >= v.duration) {
            // Held at the exact length, so time never reports a position past the end.
            v.time = v.duration;
            v.finished = true;
        }
    }
}

std::vector<std::string> SilentAudioBackend::audible() const {
    std::vector<std::string> out;
    for (const auto& [id, v] : voices_)
        if (!v.paused && !v.finished && v.gain > 0) out.push_back(v.path);
    return out;
}

// The map is ordered by id, so the oldest match wins when a clip plays more than once.
float SilentAudioBackend::gainOf(std::string_view path) const {
    for (const auto& [id, v] : voices_)
        if (!v.paused && !v.finished && v.path == path) return v.gain;
    return 0.0f;
}

const SilentAudioBackend::Voice* SilentAudioBackend::find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace eng
