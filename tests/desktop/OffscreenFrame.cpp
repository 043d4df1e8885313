// The offscreen frame: SDL's software renderer over a surface, with the front end's art cache and scene renderer.
#include "OffscreenFrame.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "desktop/ImageLibrary.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

namespace test {

// Draws with SDL into a surface in memory and hands the result out as 0xRRGGBB pictures. The
// constructor stacks painter, art cache and scene renderer on one software renderer; grab then
// draws a whole frame and copies the surface into frame_, while reference paints a single sprite
// over a small rectangle and copies just that part. Both paint the same surface, so pixels must be
// copied out before the next draw. The picture grab returns is overwritten by the next grab.
bool Pixels::save(const std::string& file) const {
    const desk::ImageLibrary* image = desk::ImageLibrary::get();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!image || !s) return false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = at(x, y) | 0xFF000000u;
    const bool ok = image->SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The corner is cut to whole pixels and the size gets two more, so fractional edges stay covered:
// x 10.6 with w 20.7 gives 22 columns, 10 to 31, and the rectangle ends at 31.3. reference uses
// the same extent, so both pictures cover the same pixels.
Pixels Pixels::part(const eng::Rect& r) const {
    Pixels out;
    out.left = static_cast<int>(r.x), out.top = static_cast<int>(r.y);
    out.width = static_cast<int>(r.w) + 2, out.height = static_cast<int>(r.h) + 2;
    out.rgb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.rgb[static_cast<std::size_t>(y * out.width + x)] = at(out.left + x, out.top + y);
    return out;
}

OffscreenFrame::OffscreenFrame(int width, int height, const std::filesystem::path& artDir)
    : canvas_(width, height) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    // A surface that could not be made leaves renderer_ empty too, so one test covers both. The
    // fonts opened below need the TTF library first.
    if (!renderer_ || !desk::TtfLibrary::get()) throw std::runtime_error(std::string("offscreen: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    painter_ = std::make_unique<desk::Painter>(renderer_.get());
    art_ = std::make_unique<desk::ArtCache>(renderer_.get(), artDir, desk::ArtCache::openFonts());
    scene_ = std::make_unique<desk::SceneRenderer>(*art_, *painter_);
}

eng::Rect OffscreenFrame::toWindow(const eng::Rect& screen) const {
    // Screen y grows upward: the rectangle's top in the window is its upper screen edge.
    const eng::Vec2 topLeft = toWindow(eng::Vec2{screen.x, screen.y + screen.h});
    // At scale 2/3 in a 1280x1024 window, a 200x100 rectangle at (1460, 790) gets its top left at
    // about (973.3, 278.7) and measures 133.3x66.7.
    const float s = canvas_.scale();
    return {topLeft.x, topLeft.y, screen.w * s, screen.h * s};
}

void OffscreenFrame::readBack(Pixels& out) {
    // SDL may still hold queued draw commands; without the flush the surface could lack the last
    // of them.
    SDL_RenderFlush(renderer_.get());
    out.width = surface_->w, out.height = surface_->h;
    out.rgb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels);
    // Rows advance by pitch in bytes, which may be more than four times the width.
    for (int y = 0; y < out.height; ++y, row += surface_->pitch) {
        const auto* px = reinterpret_cast<const std::uint32_t*>(row);
        // The mask drops the alpha byte, so 0xFF242630 is stored as 0x242630 and compares equal to
        // a reference pixel.
        for (int x = 0; x < out.width; ++x)
            out.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)] =
                px[x] & 0xFFFFFFu;
    }
}

const Pixels& OffscreenFrame::grab(eng::Engine& engine) {
    scene_->draw(engine, canvas_);
    readBack(frame_);
    return frame_;
}

Pixels OffscreenFrame::reference(const std::string& spritePath, const eng::Rect& window, eng::Color tint) {
    // Only the rectangle is cleared, drawn and read.
    const SDL_Rect area{static_cast<int>(window.x), static_cast<int>(window.y), static_cast<int>(window.w) + 2,
                        static_cast<int>(window.h) + 2};
    // Keeps anything the sprite draws beyond its box off the rest of the surface. The clip must be
    // lifted again below, or the next grab would paint this rectangle alone.
    SDL_RenderSetClipRect(renderer_.get(), &area);
    SDL_SetRenderDrawColor(renderer_.get(), 36, 38, 48, 255);
    SDL_RenderFillRect(renderer_.get(), &area);
    // A picture of its own: an image on an object of no scene.
    auto holder = eng::GameObject::make("Reference");
    auto* image = holder->addComponent<eng::Image>();
    image->sprite = eng::Engine::get().resources().sprite(spritePath);
    const desk::Quad quad = desk::Quad::fromRect(window.x, window.y, window.w, window.h);
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    scene_->drawOne(*image, {channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a)}, quad, canvas_.scale());
    SDL_RenderFlush(renderer_.get());
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    Pixels out;
    out.left = area.x, out.top = area.y, out.width = area.w, out.height = area.h;
    out.rgb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    const auto* px = static_cast<const std::uint32_t*>(surface_->pixels);
    const int stride = surface_->pitch / 4;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const int wx = area.x + x, wy = area.y + y;
            // A rectangle may reach past the window. Those pixels become 0, the value Pixels::at
            // gives outside a frame, so they count as equal in a comparison.
            const bool inside = wx >= 0 && wy >= 0 && wx < surface_->w && wy < surface_->h;
            out.rgb[static_cast<std::size_t>(y * out.width + x)] = inside ? px[wy * stride + wx] & 0xFFFFFFu : 0;
        }
    return out;
}

}  // namespace test
