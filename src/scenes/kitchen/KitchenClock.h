// Dresses a kitchen's cook clock: its faces, the dial that fills, the half-cooking-time badge and its sounds.
#pragma once

#include <string_view>

class CookClock;

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace scenes {

// The clocks' sounds: the cooking loop, a glass's pour and the done chime.
inline constexpr std::string_view kClockCooking = "Music/sound_cooking";
inline constexpr std::string_view kClockPouring = "Music/sound_pour";
inline constexpr std::string_view kClockDone = "Music/sound_cooking_done";

// `clock` is the clock object carrying `c`; `food` is the picture the clock changes; a pouring clock (a
// glass's) plays the pouring sound in place of the cooking loop.
void dressClock(eng::GameObject* clock, CookClock& c, eng::Image* food, bool pouring);
// A pan's clock sits in the pan's corner over its food, so the pan row above never covers it and a tap on the
// clock is a tap on its own pan.
void placeOnPan(eng::GameObject* clock);

}  // namespace scenes
