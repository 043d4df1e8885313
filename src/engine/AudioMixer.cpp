// Mixer parameters and the decibel-to-gain conversion.
#include "engine/AudioMixer.h"

#include <cmath>

namespace eng {

// Levels stay in decibels, keyed by name, and are converted to linear gain only when the group's
// gain is asked for.
void AudioMixer::expose(std::string name, float db) { params_[std::move(name)] = db; }

bool AudioMixer::setFloat(std::string_view name, float db) {
    auto it = params_.find(name);
    if (it == params_.end() || std::isnan(db)) return false;
    it->second = db;
    return true;
}

bool AudioMixer::getFloat(std::string_view name, float& db) const {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    db = it->second;
    return true;
}

float AudioMixer::groupGain() const {
    float gain = 1.0f;
    for (const auto& [name, db] : params_) gain *= dbToGain(db);
    return gain;
}

float AudioMixer::dbToGain(float db) {
    // The negated test also turns NaN, which expose() does not refuse, into silence; -20 dB gives
    // 0.1.
    if (!(db > kSilentDb)) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace eng
