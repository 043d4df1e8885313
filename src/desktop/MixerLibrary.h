// SDL_mixer opened when the sound device first opens: the functions the sound player calls, looked up once.
#pragma once

#include <SDL_mixer.h>

#include <optional>

#include "platform/LazyLibrary.h"

namespace desk {

// The game does not link SDL_mixer: it and its decoders were loaded before main, for a device that opens only
// after the first frame (and not at all on a machine without sound).
struct MixerLibrary : plat::LazyLibrary<MixerLibrary> {
    static constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";

    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Volume) Volume;

    // Opens the library and looks its functions up; nothing, after a log line, when it or one of them is missing.
    static std::optional<MixerLibrary> load();
};

}  // namespace desk
