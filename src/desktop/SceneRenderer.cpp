// The draw walk over the engine's UI layout and the drawing of each image and text.
#include "desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiLayout.h"

namespace desk {
namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color tintOf(const eng::Color& c, float alpha) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

SDL_Color times(SDL_Color a, Rgb b) {
    return {static_cast<Uint8>(a.r * b.r / 255), static_cast<Uint8>(a.g * b.g / 255),
            static_cast<Uint8>(a.b * b.b / 255), a.a};
}

FillShape fillOf(const eng::Image& image) {
    using M = FillShape::Method;
    M m = M::Horizontal;
    switch (image.fillMethod) {
        case eng::FillMethod::Horizontal: m = M::Horizontal; break;
        case eng::FillMethod::Vertical: m = M::Vertical; break;
        case eng::FillMethod::Radial90: m = M::Radial90; break;
        case eng::FillMethod::Radial180: m = M::Radial180; break;
        case eng::FillMethod::Radial360: m = M::Radial360; break;
    }
    return {image.fillAmount() >= 1.0f ? M::Full : m, image.fillAmount(), image.fillOrigin, image.fillClockwise};
}

// The part of the texture a sprite shows; its sub-rectangle is in pixels from the lower-left.
SDL_FRect uvOf(const eng::Sprite& sprite, SDL_Texture* texture) {
    if (!sprite.subRect) return {0, 0, 1, 1};
    float w = sprite.nativeSize.x, h = sprite.nativeSize.y;
    if (w <= 0 || h <= 0) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        w = static_cast<float>(tw);
        h = static_cast<float>(th);
    }
    if (w <= 0 || h <= 0) return {0, 0, 1, 1};
    const eng::Rect& r = *sprite.subRect;
    return {r.x / w, (h - r.y - r.h) / h, r.w / w, r.h / h};
}

// The quad with a border of `pixels` taken off each side.
Quad inset(const Quad& q, float pixels) {
    float w = q.width(), h = q.height();
    if (w <= 2 * pixels || h <= 2 * pixels) return q;
    float u = pixels / w, v = pixels / h;
    return {{q.at(u, v), q.at(1 - u, v), q.at(1 - u, 1 - v), q.at(u, 1 - v)}};
}

// The width over the height of a texture (1 when unknown).
float aspectOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1;
}

// The usual tints of a control's graphic: a little darker while hovered, more while pressed, faded when off.
eng::Color stateTint(const eng::Selectable& s) {
    if (!s.isInteractable()) return {0.784f, 0.784f, 0.784f, 0.5f};
    if (s.isPressed()) return {0.784f, 0.784f, 0.784f, 1};
    if (s.isHovered()) return {0.961f, 0.961f, 0.961f, 1};
    return eng::Color::white();
}

eng::Color operator*(eng::Color a, eng::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void SceneRenderer::draw(eng::Engine& engine, const ReferenceCanvas& canvas) {
    SDL_Renderer* r = painter_.renderer();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    eng::Rect vp = canvas.viewport();
    SDL_Rect clip{static_cast<int>(std::floor(vp.x)), static_cast<int>(std::floor(vp.y)),
                  static_cast<int>(std::ceil(vp.w)), static_cast<int>(std::ceil(vp.h))};
    SDL_RenderSetClipRect(r, &clip);
    // The backing goes through the textured path like everything else: a flat fill is one more pipeline that a
    // software GL driver builds before it shows the first frame (a fifth of the present).
    painter_.image(art_.white(),
                   Quad::fromRect(static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                                  static_cast<float>(clip.h)),
                   {36, 38, 48, 255});

    scale_ = canvas.scale();
    const eng::Camera::View view = eng::Camera::mainView();
    auto toWindow = [&](eng::Vec2 s) { return canvas.fromEngineScreen(s); };
    controlTints_.clear();
    for (const eng::Selectable* s : engine.findObjectsOfType<eng::Selectable>())
        if (const eng::Graphic* g = s->graphic()) controlTints_[g] = stateTint(*s);
    for (const auto& item : eng::UiLayout::drawList(engine)) {
        const eng::Transform& t = item.graphic->transform();
        auto c = eng::UiLayout::screenCorners(t, view);
        // Screen corners run bottom-left, bottom-right, top-right, top-left.
        Quad quad{{toWindow(c[3]), toWindow(c[2]), toWindow(c[1]), toWindow(c[0])}};
        eng::Color color = item.graphic->color;
        if (auto it = controlTints_.find(item.graphic); it != controlTints_.end()) color = color * it->second;
        SDL_Color tint = tintOf(color, item.alpha);
        if (tint.a == 0) continue;
        if (auto image = dynamic_cast<const eng::Image*>(item.graphic)) {
            drawImage(*image, tint, quad);
        } else if (auto text = dynamic_cast<const eng::Text*>(item.graphic)) {
            float unitsToScreen = std::fabs(t.lossyScale().y) * view.pixelsPerUnit();
            drawText(*text, tint, quad, unitsToScreen * canvas.scale());
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
    art_.endFrame();
}

void SceneRenderer::drawImage(const eng::Image& image, SDL_Color tint, const Quad& quad) {
    std::string path = image.sprite.path;
    if (auto animator = image.gameObject()->getComponent<eng::Animator>()) {
        std::string shown = animator->currentSprite();
        if (!shown.empty()) path = std::move(shown);
    }
    const FillShape fill = fillOf(image);
    if (path.empty()) {  // no sprite: a flat rectangle in the image's colour
        painter_.image(art_.white(), quad, tint, fill);
        return;
    }
    if (SDL_Texture* tex = art_.art(path)) {
        painter_.image(tex, quad, tint, fill, uvOf(image.sprite, tex));
        return;
    }
    drawStandIn(path, tint, quad, fill);
}

void SceneRenderer::drawStandIn(const std::string& path, SDL_Color tint, const Quad& quad, const FillShape& fill) {
    const ArtCache::StandInArt* stand = art_.standIn(path);
    const bool full = fill.method == FillShape::Method::Full;
    auto panel = [&](const Quad& q, SDL_Color c) {
        float radius = std::min(std::min(q.width(), q.height()) * 0.18f, 36 * scale_);
        if (full) painter_.roundedPanel(art_.white(), q, radius, c);
        else painter_.image(art_.white(), q, c, fill);
    };
    // No rule: a soft rounded panel in the path's colour.
    if (!stand) {
        panel(quad, times(tint, PlaceholderTable::backingColor(path)));
        return;
    }
    const StandIn& look = stand->look;
    if (look.shape == StandIn::Shape::Panel) {
        panel(quad, times(tint, look.color.value_or(PlaceholderTable::kPlainBacking)));
        return;
    }
    if (look.shape != StandIn::Shape::Glyph) {
        SDL_Texture* shape = look.shape == StandIn::Shape::Disc ? art_.disc() : art_.ring();
        painter_.image(shape, quad.fitted(1, 1), times(tint, look.color.value_or(Rgb{255, 255, 255})), fill);
        return;
    }
    // The backing in the look's colour, inside a band of the ring's colour when it has one.
    Quad inner = quad;
    if (look.ring) {
        panel(quad, times(tint, *look.ring));
        inner = inset(quad, std::min(quad.width(), quad.height()) * 0.09f);
    }
    panel(inner, times(tint, look.backing.value_or(PlaceholderTable::kPlainBacking)));
    if (!stand->picture) return;
    const Uint8 light = static_cast<Uint8>(std::clamp(look.brightness, 0, 100) * 255 / 100);
    const SDL_Color pictureTint = times(tint, Rgb{light, light, light});
    const bool badges = full && !stand->badges.empty();
    const float aspect = aspectOf(stand->picture);
    if (!badges) {
        // A wide picture (a row of stars) fills a wide image as a square one a square.
        painter_.image(stand->picture, quad.fitted(0.82f, aspect), pictureTint, fill);
        return;
    }
    // Small pictures on white discs along the lower edge: one row, or two where that makes each badge clearly
    // bigger (a tall order picture with three or four toppings).
    const float w = quad.width(), h = quad.height();
    const int n = static_cast<int>(stand->badges.size());
    const int twoRowWidth = (n + 1) / 2;
    const float oneRow = std::min(h * 0.48f, w * 0.98f / static_cast<float>(n));
    const float twoRows = n > 1 ? std::min(h * 0.3f, w * 0.98f / static_cast<float>(twoRowWidth)) : 0;
    const bool stacked = twoRows > oneRow * 1.25f;
    const float side = stacked ? twoRows : oneRow;
    const int rows = stacked ? 2 : 1, perRow = stacked ? twoRowWidth : n;
    const float u = side / w, v = side / h;
    // The picture above the badges, a little behind their top row.
    const float pictureBottom = std::min(1.0f, 1 - v * static_cast<float>(rows) + v * 0.35f);
    const Quad above{{quad.at(0, 0.02f), quad.at(1, 0.02f), quad.at(1, pictureBottom), quad.at(0, pictureBottom)}};
    painter_.image(stand->picture, above.fitted(0.94f, aspect), pictureTint, fill);
    for (int i = 0; i < n; ++i) {
        const int row = i / perRow, inRow = std::min(perRow, n - row * perRow);
        const float ui = (1 - u * static_cast<float>(inRow)) / 2 + u * static_cast<float>(i % perRow);
        const float vi = 1 - 0.02f - v * static_cast<float>(rows - row);
        Quad spot{{quad.at(ui, vi), quad.at(ui + u, vi), quad.at(ui + u, vi + v), quad.at(ui, vi + v)}};
        painter_.image(art_.disc(), spot, times(tint, Rgb{255, 255, 255}));
        if (SDL_Texture* badge = stand->badges[static_cast<std::size_t>(i)])
            painter_.image(badge, spot.fitted(0.86f, 1).fitted(1, aspectOf(badge)), tint);
    }
}

void SceneRenderer::drawText(const eng::Text& text, SDL_Color tint, const Quad& quad, float pixelsPerUnit) {
    if (text.text.empty() || pixelsPerUnit <= 0) return;
    int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    TextAlign align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    int px = std::max(1, static_cast<int>(std::lround(text.fontSize * pixelsPerUnit)));
    float w = quad.width(), h = quad.height();
    TextTexture tex = art_.text(text.text, px, static_cast<int>(std::floor(w)), align);
    if (!tex.texture) return;
    // The rendered text keeps its pixel size; the rectangle's axes place and turn it.
    eng::Vec2 ex = w > 0 ? (quad.p[1] - quad.p[0]) * (1 / w) : eng::Vec2{1, 0};
    eng::Vec2 ey = h > 0 ? (quad.p[3] - quad.p[0]) * (1 / h) : eng::Vec2{0, 1};
    float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    float ox = column == 0 ? 0 : column == 1 ? (w - tw) / 2 : w - tw;
    float oy = row == 0 ? 0 : row == 1 ? (h - th) / 2 : h - th;
    eng::Vec2 o = quad.p[0] + ex * ox + ey * oy;
    Quad placed{{o, o + ex * tw, o + ex * tw + ey * th, o + ey * th}};
    painter_.image(tex.texture, placed, tint);
}

}  // namespace desk
