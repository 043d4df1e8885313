// Dresses a kitchen's cook clock: its faces, the dial that fills, the half-cooking-time badge and its sounds.
#pragma once

class CookClock;

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace scenes {

// `clock` is the clock object carrying `c`; `food` is the picture the clock changes; a pouring clock (a
// glass's) plays the pouring sound in place of the cooking loop.
void dressClock(eng::GameObject* clock, CookClock& c, eng::Image* food, bool pouring);
// A pan's clock sits in the pan's corner over its food, so the pan row above never covers it and a tap on the
// clock is a tap on its own pan.
void placeOnPan(eng::GameObject* clock);

}  // namespace scenes
