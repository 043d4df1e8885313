// Owning pointers for SDL objects, freed with SDL's own functions.
#pragma once

#include <SDL.h>

#include <memory>

#include "desktop/MixerLibrary.h"
#include "desktop/TtfLibrary.h"

namespace desk {

struct SdlDeleter {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    void operator()(TTF_Font* p) const { TtfLibrary::ifLoaded()->CloseFont(p); }  // made only once loaded
    void operator()(Mix_Chunk* p) const { MixerLibrary::ifLoaded()->FreeChunk(p); }  // made only once loaded
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace desk
