// SDL_image opened at its first use (an art file, a screenshot, a picture check): its functions, looked up once.
#pragma once

#include <SDL_image.h>

#include <optional>

#include "platform/LazyLibrary.h"

namespace desk {

// The game does not link SDL_image: it and its decoders were loaded before main, and the menu's first frame
// draws no picture file.
struct ImageLibrary : plat::LazyLibrary<ImageLibrary> {
    static constexpr const char* kFile = "libSDL2_image-2.0.so.0";

    decltype(&IMG_Init) Init;
    decltype(&IMG_Quit) Quit;
    decltype(&IMG_Load) Load;
    decltype(&IMG_SavePNG) SavePNG;

    // Opens the library, looks its functions up and starts its PNG support; nothing, after a log line, when it
    // or one of them is missing.
    static std::optional<ImageLibrary> load();
};

}  // namespace desk
