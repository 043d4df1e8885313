// Every texture the front end draws, made once and kept: art files, emoji placeholders and rendered texts.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "desktop/PlaceholderTable.h"
#include "desktop/SdlPtr.h"
#include "desktop/TtfLibrary.h"

namespace desk {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // white text with alpha; tinted when drawn
    int width = 0, height = 0;
};

enum class TextAlign { Left, Center, Right };

class ArtCache {
public:
    // The text and emoji faces, either null when it cannot be opened. They need no renderer, so the front end
    // opens them on a second thread while it makes the window and the renderer; the text face's shaping tables
    // are read then too, rather than at the first text drawn.
    struct Fonts {
        SdlPtr<TTF_Font> text;  // at kFirstTextSize pixels
        SdlPtr<TTF_Font> emoji;
    };
    static Fonts openFonts();

    // artDir holds "<sprite path>.png" files and the placeholder table.
    ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir, Fonts fonts);
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // The art file of a sprite path, or null when there is none (looked up on disk once per path).
    SDL_Texture* art(const std::string& spritePath);
    // The stand-in of a path without art: its table entry with the pictures drawn (a null texture where a
    // picture cannot be drawn); null when the table has none for it.
    struct StandInArt {
        StandIn look;
        SDL_Texture* picture = nullptr;
        std::vector<SDL_Texture*> badges;
    };
    const StandInArt* standIn(const std::string& spritePath);
    // A 1x1 white texture for flat shapes that share the textured drawing path.
    SDL_Texture* white() const { return white_.get(); }
    // A white disc and a white ring with soft edges, for the stand-ins' shapes and the badges' backs.
    SDL_Texture* disc() const { return disc_.get(); }
    SDL_Texture* ring() const { return ring_.get(); }

    // A text in DejaVu Sans at a pixel size, wrapped at wrapWidth pixels when that is above 0.
    TextTexture text(const std::string& utf8, int pixelSize, int wrapWidth, TextAlign align);
    // Frees rendered texts that were not drawn for a while (changing counters would otherwise pile up).
    void endFrame();

    static constexpr const char* kTextFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr int kEmojiFontSize = 109;  // the colour font's only bitmap size
    static constexpr int kFirstTextSize = 32;

private:
    TTF_Font* font(int pixelSize);
    SDL_Texture* glyph(const std::string& utf8);

    SDL_Renderer* renderer_;
    const TtfLibrary* ttf_;  // loaded whenever there is a face
    std::filesystem::path artDir_;
    PlaceholderTable table_;
    SdlPtr<TTF_Font> emojiFont_;
    SdlPtr<SDL_Texture> white_;
    std::unordered_map<std::string, SdlPtr<SDL_Texture>> art_;  // null entries remember a missing file
    SdlPtr<SDL_Texture> disc_, ring_;
    std::unordered_map<std::string, std::optional<StandInArt>> standIns_;  // by sprite path
    std::unordered_map<std::string, SdlPtr<SDL_Texture>> glyphs_;          // by picture text
    SdlPtr<TTF_Font> textFont_;  // at textFontSize_ pixels
    int textFontSize_ = 0;
    struct CachedText {
        SdlPtr<SDL_Texture> texture;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    std::map<std::tuple<std::string, int, int, int>, CachedText> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace desk
