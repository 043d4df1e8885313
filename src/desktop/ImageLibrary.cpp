// Loading SDL_image and looking up the front end's picture functions in it.
#include "desktop/ImageLibrary.h"

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace desk {

std::optional<ImageLibrary> ImageLibrary::load() {
    plat::SharedLibrary so(kFile);
    ImageLibrary i{};
    bool ok = so.find("IMG_Init", i.Init) && so.find("IMG_Quit", i.Quit) && so.find("IMG_Load", i.Load) &&
              so.find("IMG_SavePNG", i.SavePNG);
    if (!ok) {
        plat::Log::warningf("art: cannot use {} ({}); no picture files", kFile, so.error());
        return std::nullopt;
    }
    i.Init(IMG_INIT_PNG);
    return i;
}

}  // namespace desk
