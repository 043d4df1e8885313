// Draws the loaded scenes' UI back to front: images with their art or placeholder, fills and texts.
#pragma once

#include <string>
#include <unordered_map>

#include "desktop/ArtCache.h"
#include "desktop/Painter.h"
#include "desktop/ReferenceCanvas.h"

namespace eng {
class Engine;
class Graphic;
class Image;
class Text;
}  // namespace eng

namespace desk {

class SceneRenderer {
public:
    SceneRenderer(ArtCache& art, Painter& painter) : art_(art), painter_(painter) {}

    // Clears the window (bars black, canvas dark) and draws every shown graphic in draw order.
    void draw(eng::Engine& engine, const ReferenceCanvas& canvas);
    // One image over a window quad as draw() shows it, at `scale` window pixels per canvas unit: the reference
    // pictures a test compares a frame with.
    void drawOne(const eng::Image& image, SDL_Color tint, const Quad& quad, float scale) {
        scale_ = scale;
        drawImage(image, tint, quad);
    }

    // The stand-in of a sprite path without art over a quad in window pixels: its backing, picture and badges,
    // or the path's coloured panel when the table has no rule for it.
    void drawStandIn(const std::string& path, SDL_Color tint, const Quad& quad, const FillShape& fill);

private:
    void drawImage(const eng::Image& image, SDL_Color tint, const Quad& quad);
    void drawText(const eng::Text& text, SDL_Color tint, const Quad& quad, float pixelsPerUnit);

    ArtCache& art_;
    Painter& painter_;
    float scale_ = 1;  // window pixels per canvas unit in this frame
    std::unordered_map<const eng::Graphic*, eng::Color> controlTints_;  // graphics of controls, by their state
};

}  // namespace desk
