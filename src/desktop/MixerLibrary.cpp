// Loading SDL_mixer and looking up the sound player's functions in it.
#include "desktop/MixerLibrary.h"

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace desk {

// Fills a table of SDL_mixer function pointers by name from the library file, so callers reach the
// mixer through the table. The lookups are chained with &&, so the first missing name ends the
// search and the whole table is given up: a returned table has every pointer set. No mixer
// function is called here; initialising and opening the device is left to the caller.
std::optional<MixerLibrary> MixerLibrary::load() {
    plat::SharedLibrary so(kFile);
    MixerLibrary m{};
    bool ok = so.find("Mix_Init", m.Init) && so.find("Mix_Quit", m.Quit) && so.find("Mix_OpenAudio", m.OpenAudio) &&
              so.find("Mix_CloseAudio", m.CloseAudio) && so.find("Mix_QuerySpec", m.QuerySpec) &&
              so.find("Mix_AllocateChannels", m.AllocateChannels) && so.find("Mix_LoadWAV", m.LoadWAV) &&
              so.find("Mix_FreeChunk", m.FreeChunk) && so.find("Mix_PlayChannel", m.PlayChannel) &&
              so.find("Mix_HaltChannel", m.HaltChannel) && so.find("Mix_Pause", m.Pause) &&
              so.find("Mix_Resume", m.Resume) && so.find("Mix_Volume", m.Volume);
    if (!ok) {
        plat::Log::warningf("sound: cannot use {} ({}); playing silently", kFile, so.error());
        return std::nullopt;
    }
    return m;
}

}  // namespace desk
