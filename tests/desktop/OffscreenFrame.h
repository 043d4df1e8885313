// Frames of the running game drawn offscreen by the window's own renderer, and reference pictures of single
// sprites drawn by the same code: what a test that reads the screen looks at.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/ArtCache.h"
#include "desktop/Painter.h"
#include "desktop/ReferenceCanvas.h"
#include "desktop/SceneRenderer.h"
#include "desktop/SdlPtr.h"
#include "engine/Engine.h"

namespace test {

// An RGB picture, row by row; a pixel is 0xRRGGBB. A part of a window keeps the window's coordinates: its
// first pixel stands at (left, top).
struct Pixels {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<std::uint32_t> rgb;
    std::uint32_t at(int x, int y) const {
        x -= left, y -= top;
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    // The part inside a window rectangle.
    Pixels part(const eng::Rect& r) const;
    // Saves it as PNG, to look at what a test saw.
    bool save(const std::string& file) const;
};

class OffscreenFrame {
public:
    // A window of that size in pixels, the art and placeholder table from artDir; throws when SDL cannot draw.
    OffscreenFrame(int width, int height, const std::filesystem::path& artDir);
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    const desk::ReferenceCanvas& canvas() const { return canvas_; }
    // The engine's screen units (origin lower left, y up) to window pixels, and a screen rectangle to pixels.
    eng::Vec2 toWindow(eng::Vec2 screen) const { return canvas_.fromEngineScreen(screen); }
    eng::Rect toWindow(const eng::Rect& screen) const;

    // The whole frame as the window would show it now.
    const Pixels& grab(eng::Engine& engine);
    // One sprite's picture (art or stand-in) drawn alone over a window rectangle in an image's colour, on the
    // canvas colour; the part of the window inside the rectangle.
    Pixels reference(const std::string& spritePath, const eng::Rect& window, eng::Color tint = eng::Color::white());

private:
    void readBack(Pixels& out);

    desk::ReferenceCanvas canvas_;
    desk::SdlPtr<SDL_Surface> surface_;
    desk::SdlPtr<SDL_Renderer> renderer_;  // draws into the surface
    std::unique_ptr<desk::Painter> painter_;
    std::unique_ptr<desk::ArtCache> art_;
    std::unique_ptr<desk::SceneRenderer> scene_;
    Pixels frame_;
};

}  // namespace test
