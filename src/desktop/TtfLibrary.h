// SDL_ttf opened while the window is being made: the functions the front end draws texts with, looked up once.
#pragma once

#include <SDL_ttf.h>

#include <optional>

#include "platform/LazyLibrary.h"

namespace desk {

// The game does not link SDL_ttf: it and its font libraries were loaded before main, on the way to the first
// frame; the front end loads it on a second thread while SDL makes the window and the renderer.
struct TtfLibrary : plat::LazyLibrary<TtfLibrary> {
    static constexpr const char* kFile = "libSDL2_ttf-2.0.so.0";

    decltype(&TTF_Init) Init;
    decltype(&TTF_Quit) Quit;
    decltype(&TTF_OpenFont) OpenFont;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_SetFontSize) SetFontSize;
    decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign;
    decltype(&TTF_SizeUTF8) SizeUTF8;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped;

    // Opens the library, looks its functions up and starts it (TTF_Init); nothing, after a log line, when one of
    // these fails.
    static std::optional<TtfLibrary> load();
};

}  // namespace desk
