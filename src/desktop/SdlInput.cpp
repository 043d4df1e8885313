// The mapping of SDL mouse and key events onto engine pointer events and keys.
#include "desktop/SdlInput.h"

namespace desk {

// Sorts SDL events into three outcomes: left-button and motion events go to the pointer bridge,
// which decides whether a press is open, key presses are queued directly, and the rest is dropped.
// Mouse positions are scaled to drawable pixels on the way; with a ratio of 2, (100, 50) becomes
// (200, 100).
void SdlInput::handle(const SDL_Event& e, eng::Input& input, const ReferenceCanvas& canvas, eng::Vec2 ratio) {
    auto at = [&](int x, int y) {
        return eng::Vec2{static_cast<float>(x) * ratio.x, static_cast<float>(y) * ratio.y};
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) pointer_.down(input, canvas, at(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION: pointer_.move(input, canvas, at(e.motion.x, e.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) pointer_.up(input, canvas, at(e.button.x, e.button.y));
            break;
        case SDL_KEYDOWN:
            // A held key makes SDL send repeated key-downs; only the first one counts as a press.
            if (e.key.repeat) break;
            if (eng::Key k = keyOf(e.key.keysym.sym); k != eng::Key::Unknown) input.queueKeyDown(k);
            break;
        case SDL_WINDOWEVENT:
            // The button may be let go outside the window's notice, so an open press is ended now.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointer_.release(input);
            break;
        default: break;
    }
}

eng::Key SdlInput::keyOf(SDL_Keycode code) {
    using eng::Key;
    // Letters and digits are mapped by offset, so Key must list A to Z and Num0 to Num9 without
    // gaps and in this order: SDLK_c lands on Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return Key::Unknown;
    }
}

}  // namespace desk
