// Measures for recorded and generated sound: level, where it starts, how a loop joins, how alike two are.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace test {

inline constexpr int kClipRate = 44100;

inline double rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = static_cast<std::size_t>(-1)) {
    to = std::min(to, s.size());
    if (from >= to) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

inline float peak(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

// Seconds to the first sample at a tenth of the peak or more.
inline double onsetSeconds(const std::vector<float>& s) {
    const float floor = peak(s) * 0.1f;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::abs(s[i]) >= floor && floor > 0) return double(i) / kClipRate;
    return double(s.size()) / kClipRate;
}

// How the loop's last sample steps to its first against the steps inside it: the seam's step over the 99.9th
// percentile step (at most 1 for a seam no rougher than the clip itself).
inline double seamRoughness(const std::vector<float>& s) {
    if (s.size() < 2) return 0;
    std::vector<float> steps(s.size() - 1);
    for (std::size_t i = 0; i + 1 < s.size(); ++i) steps[i] = std::abs(s[i + 1] - s[i]);
    const std::size_t k = steps.size() * 999 / 1000;
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
    const float typical = std::max(steps[k], 1e-4f);
    return std::abs(s.front() - s.back()) / typical;
}

// The normalised correlation of `b` with `a` from sample `at` of `a` on, over `length` samples of `b`.
inline double correlation(const std::vector<float>& a, std::size_t at, const std::vector<float>& b, std::size_t length) {
    length = std::min({length, b.size(), at < a.size() ? a.size() - at : 0});
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < length; ++i) {
        ab += double(a[at + i]) * b[i];
        aa += double(a[at + i]) * a[at + i];
        bb += double(b[i]) * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// Where in `recording` (in samples, from `from` on) `clip`'s first `length` samples match best, searching every
// `hop` samples and then every sample around the best; the match's correlation in `score`.
inline std::size_t findClip(const std::vector<float>& recording, const std::vector<float>& clip, std::size_t length,
                            double& score, std::size_t from = 0, std::size_t hop = 16) {
    score = -1;
    std::size_t best = from;
    if (recording.size() < length) return best;
    for (std::size_t at = from; at + length <= recording.size(); at += hop) {
        const double c = correlation(recording, at, clip, length);
        if (c > score) score = c, best = at;
    }
    const std::size_t low = best > from + hop ? best - hop : from;
    for (std::size_t at = low; at <= best + hop && at + length <= recording.size(); ++at) {
        const double c = correlation(recording, at, clip, length);
        if (c > score) score = c, best = at;
    }
    return best;
}

// The first sample from `from` on where `clip`'s first `length` samples match with a correlation of `floor` or
// more (every sample is tried: noise matches only at its exact place); the end of the recording when none does.
inline std::size_t firstMatch(const std::vector<float>& recording, const std::vector<float>& clip, std::size_t length,
                              double floor, std::size_t from = 0) {
    length = std::min(length, clip.size());
    if (length == 0 || recording.size() < length || from > recording.size() - length) return recording.size();
    double bb = 0;
    for (std::size_t i = 0; i < length; ++i) bb += double(clip[i]) * clip[i];
    double aa = 0;
    for (std::size_t i = 0; i < length; ++i) aa += double(recording[from + i]) * recording[from + i];
    for (std::size_t at = from;; ++at) {
        float ab = 0;
        const float* a = recording.data() + at;
        for (std::size_t i = 0; i < length; ++i) ab += a[i] * clip[i];
        if (aa > 1e-9 && ab / std::sqrt(aa * bb) >= floor) return at;
        if (at + length >= recording.size()) break;
        aa += double(recording[at + length]) * recording[at + length] - double(recording[at]) * recording[at];
    }
    return recording.size();
}

}  // namespace test
