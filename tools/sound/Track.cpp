// Mixing notes into a clip, and its level and end.
#include "Track.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Sums notes into a clip that starts silent, then sets its level and end; the mixing must come
// first, as both later steps measure the peak of what is there.
Track::Track(double seconds, bool loop)
    : s_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f), loop_(loop) {}

void Track::mix(const std::vector<float>& note, double at, float gain) {
    mixAt(note, static_cast<std::size_t>(std::lround(std::max(0.0, at) * kRate)), gain);
}

void Track::mixAt(const std::vector<float>& note, std::size_t start, float gain) {
    const std::size_t n = s_.size();
    if (n == 0) return;
    for (std::size_t i = 0; i < note.size(); ++i) {
        std::size_t at = start + i;
        if (at >= n) {
            if (!loop_) break;
            // A remainder, not a single subtraction, so a note longer than the whole loop wraps as
            // often as it needs.
            at %= n;
        }
        s_[at] += note[i] * gain;
    }
}

void Track::normalize(float peak) {
    float top = 0;
    for (float x : s_) top = std::max(top, std::abs(x));
    // Silence stays as it is, since there is no peak to divide by.
    if (top <= 0) return;
    const float k = peak / top;
    for (float& x : s_) x *= k;
}

void Track::trimTail(float floor) {
    if (loop_ || s_.empty()) return;
    float top = 0;
    for (float x : s_) top = std::max(top, std::abs(x));
    std::size_t end = s_.size();
    while (end > 0 && std::abs(s_[end - 1]) < floor * top) --end;
    const std::size_t fade = std::min<std::size_t>(end, kRate / 100);
    // Over the last 441 samples (10 ms), or fewer in a shorter clip, the gain falls to 0 on the
    // final one, so the cut doesn't click.
    for (std::size_t i = 0; i < fade; ++i) s_[end - fade + i] *= 1.0f - static_cast<float>(i + 1) / fade;
    s_.resize(end);
}

}  // namespace synth
