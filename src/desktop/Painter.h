// Drawing primitives on SDL's renderer: textured and flat quads that may be turned, rounded panels, fills.
#pragma once

#include <SDL.h>

#include <vector>

#include "desktop/FillShape.h"
#include "desktop/Quad.h"

namespace desk {

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A texture over a quad, tinted, showing the part the fill leaves; uv is the texture part (0..1) to use.
    void image(SDL_Texture* texture, const Quad& quad, SDL_Color tint, const FillShape& fill = {},
               SDL_FRect uv = {0, 0, 1, 1});
    // A panel with rounded corners (radius in pixels), flat colour.
    void roundedPanel(SDL_Texture* white, const Quad& quad, float radius, SDL_Color color);

    SDL_Renderer* renderer() const { return renderer_; }

private:
    // Draws a convex polygon given in unit coordinates of the quad as a fan.
    void polygon(SDL_Texture* texture, const Quad& quad, const std::vector<eng::Vec2>& unitPoints, SDL_Color tint,
                 SDL_FRect uv);

    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace desk
