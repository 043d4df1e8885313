// The headless player: plays nothing but keeps each voice's position from the frame clock.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioBackend.h"

namespace eng {

class SilentAudioBackend : public AudioBackend {
public:
    VoiceId start(const AudioClip& clip, bool loop, float gain) override;
    void stop(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void setGain(VoiceId voice, float gain) override;
    double time(VoiceId voice) const override;
    bool finished(VoiceId voice) const override;
    void advance(double realDt) override;

    // What a listener would hear: the paths of voices running at a gain above 0, oldest first.
    std::vector<std::string> audible() const;
    // The gain of the first running voice of that clip; 0 when none runs.
    float gainOf(std::string_view path) const;
    std::size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        std::string path;
        double duration;
        bool loop;
        float gain;
        double time = 0;
        bool paused = false;
        bool finished = false;
    };
    const Voice* find(VoiceId voice) const;
    Voice* find(VoiceId voice) { return const_cast<Voice*>(static_cast<const SilentAudioBackend*>(this)->find(voice)); }

    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace eng
