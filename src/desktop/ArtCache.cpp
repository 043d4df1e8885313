// Loading and caching of art files, emoji placeholder pictures and rendered texts.
#include "desktop/ArtCache.h"

#include <algorithm>
#include <cmath>

#include "desktop/ImageLibrary.h"
#include "platform/Log.h"

namespace desk {
namespace {

// How many frames a text may go undrawn before it can be dropped. endFrame() looks only every 60
// frames, so a text really goes 121 to 180 frames after its last use.
constexpr std::uint64_t kTextKeepFrames = 120;

// A null surface gives a null texture, so callers can pass on a failed load or render unchecked.
// The surface stays the caller's to free.
SdlPtr<SDL_Texture> toTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SdlPtr<SDL_Texture> t(SDL_CreateTextureFromSurface(renderer, surface));
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

// A white disc (inner 0) or ring (inner: the hole's share of the radius), its edges a pixel soft.
SdlPtr<SDL_Surface> roundShape(float inner) {
    constexpr int kSide = 256;
    SdlPtr<SDL_Surface> s(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return s;
    SDL_LockSurface(s.get());
    const float r = kSide / 2.0f, hole = inner * r;
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSide; ++x) {
            // Distance from the pixel's centre, hence the half, to the middle of the picture. With
            // r = 128 the alpha is full up to 127 and falls to 0 at 128.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            float a = std::clamp(r - d, 0.0f, 1.0f);
            // For inner = 0.7 the hole ends at 89.6: alpha is 0 up to there and full from 90.6. A
            // disc skips this step, or its four middle pixels, 0.71 from the centre, would come
            // out partly transparent.
            if (inner > 0) a = std::min(a, std::clamp(d - hole, 0.0f, 1.0f));
            // The colour stays white even where alpha is 0, so smooth scaling doesn't blend a dark
            // rim into the edge.
            row[x] = (static_cast<Uint32>(std::lround(a * 255)) << 24) | 0xFFFFFFu;
        }
    }
    SDL_UnlockSurface(s.get());
    return s;
}

}  // namespace

// Needs no renderer, so the fonts can be opened before the cache exists and then handed to its
// constructor. Without the font library both come back empty.
ArtCache::Fonts ArtCache::openFonts() {
    const TtfLibrary* ttf = TtfLibrary::get();
    if (!ttf) return {};
    Fonts fonts{SdlPtr<TTF_Font>(ttf->OpenFont(kTextFont, kFirstTextSize)),
                SdlPtr<TTF_Font>(ttf->OpenFont(kEmojiFont, kEmojiFontSize))};
    int w = 0, h = 0;
    if (fonts.text) ttf->SizeUTF8(fonts.text.get(), "Skilloro", &w, &h);  // reads the shaping tables
    return fonts;
}

// table_ is read from a path built on artDir_, so artDir_ must stay declared before it in the
// class. textFontSize_ has to start at the size openFonts() used, because font() trusts it and
// skips the resize when the sizes match.
ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir, Fonts fonts)
    : renderer_(renderer),
      ttf_(TtfLibrary::ifLoaded()),
      artDir_(std::move(artDir)),
      table_(PlaceholderTable::load(artDir_ / "placeholders.txt")),
      emojiFont_(std::move(fonts.emoji)),
      textFont_(std::move(fonts.text)),
      textFontSize_(kFirstTextSize) {
    if (!emojiFont_) plat::Log::warningf("art: no emoji font ({}), placeholders are plain panels", kEmojiFont);
    if (!textFont_) plat::Log::warningf("art: cannot open {}; no texts", kTextFont);
    SdlPtr<SDL_Surface> px(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (px) {
        SDL_FillRect(px.get(), nullptr, 0xFFFFFFFFu);
        white_ = toTexture(renderer_, px.get());
    }
    // The surface is a temporary that lives until the end of the statement, by which time the
    // texture holds its own copy of the pixels.
    disc_ = toTexture(renderer_, roundShape(0).get());
    ring_ = toTexture(renderer_, roundShape(0.7f).get());
}

// Failures are cached as null too, so a path without a picture costs one disk check, not one per
// draw. A file added later isn't noticed.
SDL_Texture* ArtCache::art(const std::string& spritePath) {
    auto it = art_.find(spritePath);
    if (it != art_.end()) return it->second.get();
    SdlPtr<SDL_Texture> tex;
    std::filesystem::path file = artDir_ / (spritePath + ".png");
    std::error_code ec;
    const ImageLibrary* image = nullptr;
    // The image library is asked for last, only once a file is known to exist. The error-code form
    // of the check keeps a file system error from throwing.
    if (!spritePath.empty() && std::filesystem::is_regular_file(file, ec) && (image = ImageLibrary::get())) {
        SdlPtr<SDL_Surface> s(image->Load(file.c_str()));
        if (!s) plat::Log::warningf("art: cannot read {}: {}", file.string(), IMG_GetError());
        tex = toTexture(renderer_, s.get());
    }
    return art_.emplace(spritePath, std::move(tex)).first->second.get();
}

// A path without a table entry is remembered as an empty optional, which keeps "looked up, nothing
// there" apart from "not looked up yet".
const ArtCache::StandInArt* ArtCache::standIn(const std::string& spritePath) {
    auto it = standIns_.find(spritePath);
    if (it == standIns_.end()) {
        std::optional<StandInArt> made;
        if (std::optional<StandIn> look = table_.standInFor(spritePath)) {
            made.emplace();
            made->look = std::move(*look);
            if (!made->look.picture.empty()) made->picture = glyph(made->look.picture);
            // A badge that can't be drawn still adds a null texture, so the textures keep the same
            // order and count as look.badges.
            for (const std::string& badge : made->look.badges) made->badges.push_back(glyph(badge));
        }
        it = standIns_.emplace(spritePath, std::move(made)).first;
    }
    return it->second ? &*it->second : nullptr;
}

// Shared by pictures and badges, so the same emoji is rendered once. Without a font, or when
// drawing fails, null is stored and the warning isn't repeated.
SDL_Texture* ArtCache::glyph(const std::string& utf8) {
    auto it = glyphs_.find(utf8);
    if (it != glyphs_.end()) return it->second.get();
    SdlPtr<SDL_Texture> tex;
    if (emojiFont_) {
        SdlPtr<SDL_Surface> s(ttf_->RenderUTF8_Blended(emojiFont_.get(), utf8.c_str(), {255, 255, 255, 255}));
        if (!s) plat::Log::warningf("art: cannot draw the placeholder {}: {}", utf8, TTF_GetError());
        tex = toTexture(renderer_, s.get());
    }
    return glyphs_.emplace(utf8, std::move(tex)).first->second.get();
}

// One face for every size: a face of its own per size cost about a millisecond each at its first text, in the
// shaping tables read again.
TTF_Font* ArtCache::font(int pixelSize) {
    if (!textFont_) return nullptr;
    if (pixelSize != textFontSize_ && ttf_->SetFontSize(textFont_.get(), pixelSize) == 0) textFontSize_ = pixelSize;
    // If the resize failed, textFontSize_ still holds the old size and the caller gets null rather
    // than text of the wrong size.
    return textFontSize_ == pixelSize ? textFont_.get() : nullptr;
}

// Each combination of text, size, wrap width and alignment has its own texture. The cache owns it
// and may free it in a later endFrame(), so ask again each frame instead of keeping the pointer.
TextTexture ArtCache::text(const std::string& utf8, int pixelSize, int wrapWidth, TextAlign align) {
    if (utf8.empty()) return {};
    pixelSize = std::clamp(pixelSize, 4, 400);
    // Built from the clamped values, so sizes 2 and 4 share one entry, and a negative wrap width
    // shares the entry for no wrapping.
    auto key = std::make_tuple(utf8, pixelSize, std::max(wrapWidth, 0), static_cast<int>(align));
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        CachedText made;
        if (TTF_Font* f = font(pixelSize)) {
            // Alignment is a state of the one shared font, so it is set before each render;
            // otherwise the previous text's setting would carry over.
            ttf_->SetFontWrappedAlign(f, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                       : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_CENTER);
            SDL_Color white{255, 255, 255, 255};
            SdlPtr<SDL_Surface> s(wrapWidth > 0 ? ttf_->RenderUTF8_Blended_Wrapped(f, utf8.c_str(), white,
                                                                                    static_cast<Uint32>(wrapWidth))
                                                : ttf_->RenderUTF8_Blended(f, utf8.c_str(), white));
            if (s) {
                made.texture = toTexture(renderer_, s.get());
                made.width = s->w;
                made.height = s->h;
            }
        }
        // A failed render is stored as well, with no texture and size 0, so it isn't tried again
        // on each draw.
        it = texts_.emplace(std::move(key), std::move(made)).first;
    }
    // Stamped on hits as well as on new entries; this is what keeps a text alive while it is still
    // being drawn.
    it->second.lastUsed = frame_;
    return {it->second.texture.get(), it->second.width, it->second.height};
}

void ArtCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    std::erase_if(texts_, [&](const auto& e) { return frame_ - e.second.lastUsed > kTextKeepFrames; });
}

}  // namespace desk
