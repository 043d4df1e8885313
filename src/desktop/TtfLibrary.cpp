// Loading SDL_ttf and looking up the front end's text functions in it.
#include "desktop/TtfLibrary.h"

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace desk {

// Builds the function table in two stages, first the lookups and then the library's own start, and
// hands it out only when both succeed, so a caller never holds a partly filled table.
std::optional<TtfLibrary> TtfLibrary::load() {
    plat::SharedLibrary so(kFile);
    TtfLibrary t{};
    // The chain stops at the first name that is not found, so one missing function rejects the
    // whole library.
    bool ok = so.find("TTF_Init", t.Init) && so.find("TTF_Quit", t.Quit) && so.find("TTF_OpenFont", t.OpenFont) &&
              so.find("TTF_CloseFont", t.CloseFont) && so.find("TTF_SetFontSize", t.SetFontSize) &&
              so.find("TTF_SetFontWrappedAlign", t.SetFontWrappedAlign) && so.find("TTF_SizeUTF8", t.SizeUTF8) &&
              so.find("TTF_RenderUTF8_Blended", t.RenderUTF8_Blended) &&
              so.find("TTF_RenderUTF8_Blended_Wrapped", t.RenderUTF8_Blended_Wrapped);
    if (!ok) {
        plat::Log::errorf("desktop: cannot use {} ({})", kFile, so.error());
        return std::nullopt;
    }
    // SDL_ttf has to be started before it can open a font.
    if (t.Init() != 0) {
        plat::Log::errorf("desktop: cannot start SDL_ttf: {}", TTF_GetError());
        return std::nullopt;
    }
    return t;
}

}  // namespace desk
