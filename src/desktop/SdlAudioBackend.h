// The desktop sound player: SDL_mixer (loaded when the device first opens) plays "<sound dir>/<clip path>.ogg" or ".wav" when the file exists.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/MixerLibrary.h"
#include "desktop/SdlPtr.h"
#include "engine/AudioBackend.h"
#include "engine/SilentAudioBackend.h"

namespace desk {

// Every voice keeps time on a silent clock (so clips without a file behave as in headless runs); a voice whose
// file exists also sounds on a mixer channel of its own and takes the file's real length.
class SdlAudioBackend : public eng::AudioBackend {
public:
    // Opens the audio device; nothing comes back (and a log line says why) when there is none. The audio
    // subsystem is started once and left running, so that a device that appears later is reported.
    static std::unique_ptr<SdlAudioBackend> open(std::filesystem::path soundDir);
    ~SdlAudioBackend() override;

    eng::VoiceId start(const eng::AudioClip& clip, bool loop, float gain) override;
    void stop(eng::VoiceId voice) override;
    void pause(eng::VoiceId voice) override;
    void resume(eng::VoiceId voice) override;
    void setGain(eng::VoiceId voice, float gain) override;
    double time(eng::VoiceId voice) const override { return clock_.time(voice); }
    bool finished(eng::VoiceId voice) const override { return clock_.finished(voice); }
    void advance(double realDt) override;

private:
    static bool startAudio();
    SdlAudioBackend(std::filesystem::path soundDir, const MixerLibrary& mix)
        : soundDir_(std::move(soundDir)), mix_(mix) {}
    Mix_Chunk* chunk(const std::string& path);
    double lengthOf(const Mix_Chunk& chunk) const;
    int freeChannel();
    void release(eng::VoiceId voice);

    std::filesystem::path soundDir_;
    const MixerLibrary& mix_;
    eng::SilentAudioBackend clock_;
    std::unordered_map<std::string, SdlPtr<Mix_Chunk>> chunks_;  // null entries remember a missing file
    std::map<eng::VoiceId, int> channels_;
    std::vector<eng::VoiceId> owners_;  // the voice on each mixer channel, 0 when free
};

}  // namespace desk
