// The blinking "Loading..." captions' alpha: a triangle wave of period 2 s, 0 at the start and 1 after a second.
#pragma once

#include <cmath>

inline float captionBlinkAlpha(double seconds) {
    double phase = std::fmod(seconds, 2.0);
    if (phase < 0) phase += 2.0;
    return static_cast<float>(phase < 1.0 ? phase : 2.0 - phase);
}
