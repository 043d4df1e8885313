// PNG read-back with SDL_image and the colour count of desktop/PixelStats.
#include "desktop/PngCheck.h"

#include <SDL.h>
#include <cstdio>

#include "desktop/ImageLibrary.h"
#include "desktop/PixelStats.h"
#include "desktop/SdlPtr.h"

namespace desk {

// Loads the picture through the run-time SDL_image table, converts it to 32-bit ARGB so that the
// measurement sees one pixel layout whatever the file held, and turns the measured colours into
// the printed line and the return code.
int PngCheck::run(const std::string& file) {
    const ImageLibrary* image = ImageLibrary::get();
    SdlPtr<SDL_Surface> loaded(image ? image->Load(file.c_str()) : nullptr);
    if (!loaded) {
        // Without the library no load was tried, so its file name is printed in place of an error
        // text.
        std::fprintf(stderr, "check-png: cannot read %s: %s\n", file.c_str(), image ? IMG_GetError() : ImageLibrary::kFile);
        return 2;
    }
    SdlPtr<SDL_Surface> argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || SDL_LockSurface(argb.get()) != 0) {
        std::fprintf(stderr, "check-png: cannot convert %s: %s\n", file.c_str(), SDL_GetError());
        return 2;
    }
    // The pixel pointer may only be read while the surface is locked, so the measuring comes
    // before the unlock.
    PixelStats s = PixelStats::measure(static_cast<const std::uint32_t*>(argb->pixels), argb->w, argb->h,
                                       argb->pitch, 0xFF000000u);
    SDL_UnlockSurface(argb.get());
    std::printf("png %dx%d colours %d dominant %.4f %s\n", s.width, s.height, s.distinctColours, s.dominantShare,
                s.blank() ? "blank" : "ok");
    return s.blank() ? 1 : 0;
}

}  // namespace desk
