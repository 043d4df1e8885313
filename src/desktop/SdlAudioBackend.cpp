// SDL_mixer voices: one channel per sounding voice, gains as channel volumes, the silent clock for timing.
#include "desktop/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace desk {
namespace {
// Plays each voice on two tracks: the silent clock issues its id and answers for time and end, and
// a mixer channel sounds it when a file was loaded and a channel is free. channels_ (voice to
// channel) and owners_ (channel to voice) mirror each other and have to change together. A voice
// missing from channels_ is a silent one, and the calls for it reach the clock alone. Finished
// voices hand back their channels in advance(), so it has to be called regularly.
constexpr int kFirstChannels = 32;

// Gains outside 0 to 1 are clamped first; 0.5 becomes 64 of the mixer's 128 steps.
int volumeOf(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

// The outcome is kept in statics for the whole process: after one failure the subsystem is not
// tried again and the warning is not repeated.
bool SdlAudioBackend::startAudio() {
    static bool started = false, failed = false;
    if (!started && !failed) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            started = true;
        } else {
            plat::Log::warningf("sound: no audio ({}); playing silently", SDL_GetError());
            failed = true;
        }
    }
    return started;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::filesystem::path soundDir) {
    if (!startAudio()) return nullptr;
    const MixerLibrary* mix = MixerLibrary::get();
    if (!mix) return nullptr;
    mix->Init(MIX_INIT_OGG);  // the decoders, once the library is in
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The audio subsystem stays up: closing it costs a tenth of a second before the first frame, and it is
        // what reports a device that appears later (the front end opens it then).
        plat::Log::warningf("sound: cannot open the audio device ({}); playing silently until one appears",
                            Mix_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend(std::move(soundDir), *mix));
    // Sized by the number of channels the mixer really granted, so an index into owners_ is a
    // valid channel number.
    b->owners_.assign(static_cast<std::size_t>(mix->AllocateChannels(kFirstChannels)), 0);
    return b;
}

// The device closes with its player; the audio subsystem ends with SDL at the program's exit.
SdlAudioBackend::~SdlAudioBackend() {
    // The order matters: channels stop before the chunks they read are freed, and the chunks go
    // before the device closes. Left to the member destructors, they would be freed only after
    // CloseAudio.
    mix_.HaltChannel(-1);
    chunks_.clear();
    mix_.CloseAudio();
}

// Each path is looked up on disk once. The first file that exists decides, .ogg before .wav, and a
// failed load is stored as null just like a missing file, so later starts neither search nor warn
// again.
Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second.get();
    SdlPtr<Mix_Chunk> c;
    for (const char* ext : {".ogg", ".wav"}) {
        std::filesystem::path file = soundDir_ / (path + ext);
        std::error_code ec;
        if (path.empty() || !std::filesystem::is_regular_file(file, ec)) continue;
        c.reset(mix_.LoadWAV(file.c_str()));
        if (!c) plat::Log::warningf("sound: cannot read {}: {}", file.string(), Mix_GetError());
        break;
    }
    return chunks_.emplace(path, std::move(c)).first->second.get();
}

// The mixer converts a chunk to the device's format when loading it, so the device's spec gives
// the byte rate. At 44100 Hz, stereo, 16 bit that is 176400 bytes a second, and 352800 bytes last
// 2 seconds.
double SdlAudioBackend::lengthOf(const Mix_Chunk& c) const {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!mix_.QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
    double bytesPerSecond = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? c.alen / bytesPerSecond : 0;
}

// When all channels are taken their number is doubled: with 32 in use it asks for 64 and returns
// 32, the first new one. The assign wipes the owners, so they are filled in again from channels_.
// If the mixer grants no more, the result is -1.
int SdlAudioBackend::freeChannel() {
    auto it = std::find(owners_.begin(), owners_.end(), 0);
    if (it != owners_.end()) return static_cast<int>(it - owners_.begin());
    int first = static_cast<int>(owners_.size());
    owners_.assign(static_cast<std::size_t>(mix_.AllocateChannels(first * 2)), 0);
    for (const auto& [voice, ch] : channels_) owners_[static_cast<std::size_t>(ch)] = voice;
    return first < static_cast<int>(owners_.size()) ? first : -1;
}

eng::VoiceId SdlAudioBackend::start(const eng::AudioClip& clip, bool loop, float gain) {
    Mix_Chunk* c = chunk(clip.path);
    if (!c) return clock_.start(clip, loop, gain);
    // The clock gets the file's length in place of the clip's own, so that finished() agrees with
    // what is heard.
    eng::AudioClip real = clip;
    real.duration = static_cast<float>(lengthOf(*c));
    eng::VoiceId voice = clock_.start(real, loop, gain);
    int ch = freeChannel();
    if (ch < 0) return voice;  // out of channels: kept in time, not heard
    // Set before playing, since the channel may still carry the volume of its previous voice.
    mix_.Volume(ch, volumeOf(gain));
    if (mix_.PlayChannel(ch, c, loop ? -1 : 0) < 0) {
        plat::Log::warningf("sound: cannot play {}: {}", clip.path, Mix_GetError());
        return voice;
    }
    // Recorded only once the channel plays; after a failure the voice runs on the clock alone and
    // the channel stays free.
    channels_[voice] = ch;
    owners_[static_cast<std::size_t>(ch)] = voice;
    return voice;
}

// Frees only the mixer side and leaves the clock untouched, which is why stop() tells the clock as
// well.
void SdlAudioBackend::release(eng::VoiceId voice) {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return;
    mix_.HaltChannel(it->second);
    owners_[static_cast<std::size_t>(it->second)] = 0;
    channels_.erase(it);
}

void SdlAudioBackend::stop(eng::VoiceId voice) {
    release(voice);
    clock_.stop(voice);
}

void SdlAudioBackend::pause(eng::VoiceId voice) {
    clock_.pause(voice);
    if (auto it = channels_.find(voice); it != channels_.end()) mix_.Pause(it->second);
}

void SdlAudioBackend::resume(eng::VoiceId voice) {
    clock_.resume(voice);
    if (auto it = channels_.find(voice); it != channels_.end()) mix_.Resume(it->second);
}

void SdlAudioBackend::setGain(eng::VoiceId voice, float gain) {
    clock_.setGain(voice, gain);
    if (auto it = channels_.find(voice); it != channels_.end())
        mix_.Volume(it->second, volumeOf(gain));
}

void SdlAudioBackend::advance(double realDt) {
    clock_.advance(realDt);
    // A voice that has played out gives its channel back.
    std::vector<eng::VoiceId> done;
    // Collected first, because release() erases from channels_ and would invalidate the iterator
    // of this loop.
    for (const auto& [voice, ch] : channels_)
        if (clock_.finished(voice)) done.push_back(voice);
    for (eng::VoiceId v : done) release(v);
}

}  // namespace desk
