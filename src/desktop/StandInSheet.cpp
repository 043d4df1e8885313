// Drawing stand-ins one by one into a software renderer's surface and hashing their pixels.
#include "desktop/StandInSheet.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "desktop/ArtCache.h"
#include "desktop/ImageLibrary.h"
#include "desktop/Painter.h"
#include "desktop/SceneRenderer.h"
#include "desktop/SdlPtr.h"
#include "desktop/TtfLibrary.h"
#include "platform/Log.h"

namespace desk {
namespace {

// Renders the listed sprite paths one at a time into a single reused cell surface through
// SceneRenderer, then prints a hash of the cell's pixels beside each path. When a sheet path is
// given, the finished cell is also copied to its grid place before the next path clears it, and
// the sheet is saved once, after the loop.
constexpr int kColumns = 12;
constexpr int kPad = 8;

// FNV-1a over the pixel bytes: each row starts at y * pitch and stops after w * 4 bytes, so
// padding at a row's end cannot change the hash. The surface must have four bytes a pixel.
std::uint64_t fnv1a(const SDL_Surface& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch;
        for (int x = 0; x < s.w * 4; ++x) {
            h ^= row[x];
            h *= 1099511628211ull;
        }
    }
    return h;
}

}  // namespace

int StandInSheet::run(const std::string& dataDir, const std::string& listFile, const std::string& sheetPng) {
    std::ifstream in(listFile);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", listFile.c_str());
        return 2;
    }
    std::vector<std::string> paths;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) paths.push_back(line);

    ArtCache::Fonts fonts = ArtCache::openFonts();
    if (!fonts.emoji) {
        std::fprintf(stderr, "no emoji font\n");
        return 2;
    }
    // Declared before the renderer so that it is destroyed after it: the renderer draws straight
    // into this surface.
    SdlPtr<SDL_Surface> cell(SDL_CreateRGBSurfaceWithFormat(0, kWidth + 2 * kPad, kHeight + 2 * kPad, 32,
                                                            SDL_PIXELFORMAT_ARGB8888));
    SdlPtr<SDL_Renderer> renderer(cell ? SDL_CreateSoftwareRenderer(cell.get()) : nullptr);
    if (!renderer) {
        std::fprintf(stderr, "cannot make a software renderer: %s\n", SDL_GetError());
        return 2;
    }
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    int code = 0;
    {
        // The enclosing block ends before TTF_Quit, so the fonts moved in here are closed while
        // SDL_ttf is still running.
        ArtCache art(renderer.get(), std::filesystem::path(dataDir) / "art", std::move(fonts));
        Painter painter(renderer.get());
        SceneRenderer scene(art, painter);
        // Rounds up: 13 paths give (13 + 11) / 12 = 2 rows, and the last one, i = 12, lands in
        // column 0, row 1, at pixel (0, 96) with cells of 136 by 96.
        const int rows = (static_cast<int>(paths.size()) + kColumns - 1) / kColumns;
        SdlPtr<SDL_Surface> sheet;
        if (!sheetPng.empty())
            sheet.reset(SDL_CreateRGBSurfaceWithFormat(0, kColumns * cell->w, std::max(rows, 1) * cell->h, 32,
                                                       SDL_PIXELFORMAT_ARGB8888));
        const Quad quad = Quad::fromRect(kPad, kPad, kWidth, kHeight);
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // The kitchen's floor colour behind it, as in the window.
            SDL_SetRenderDrawColor(renderer.get(), 36, 38, 48, 255);
            SDL_RenderClear(renderer.get());
            scene.drawStandIn(paths[i], {255, 255, 255, 255}, quad, {});
            // Flushes the queued drawing into the cell, which the hash and the copy below read
            // directly.
            SDL_RenderPresent(renderer.get());
            std::printf("%016llx %s %s\n", static_cast<unsigned long long>(fnv1a(*cell)),
                        art.standIn(paths[i]) ? "picture" : "panel", paths[i].c_str());
            if (sheet) {
                SDL_Rect to{static_cast<int>(i % kColumns) * cell->w, static_cast<int>(i / kColumns) * cell->h,
                            cell->w, cell->h};
                SDL_BlitSurface(cell.get(), nullptr, sheet.get(), &to);
            }
        }
        if (sheet) {
            const ImageLibrary* image = ImageLibrary::get();
            if (!image || image->SavePNG(sheet.get(), sheetPng.c_str()) != 0) {
                std::fprintf(stderr, "cannot write %s\n", sheetPng.c_str());
                code = 2;
            }
        }
    }
    if (const TtfLibrary* ttf = TtfLibrary::ifLoaded()) ttf->Quit();
    return code;
}

}  // namespace desk
