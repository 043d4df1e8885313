// The fill of every goal bar: the top bar's zones toward the three star thresholds and the lost screen's ratio.
#pragma once

#include <algorithm>

struct GoalBar {
    // Where a counter stands: the bar's fill (before the image clamps it) and how many star marks it reaches.
    struct Zone {
        float fill = 0;
        int stars = 0;
    };

    // Thresholds s1 < s2 < s3: 0.6 at s1, 0.75 at s2, at most 0.9 below s3 and v / s3 from s3 on. Integer
    // differences first, then floats, multiplying before dividing. A threshold of 0 or less never divides: at
    // or past it the bar is full, short of it the bar is empty.
    static constexpr Zone zone(int v, int s1, int s2, int s3) {
        if (s1 <= v && v < s2) return {static_cast<float>(v - s1) * 0.15f / static_cast<float>(s2 - s1) + 0.6f, 1};
        if (s2 <= v && v < s3) return {static_cast<float>(v - s2) * 0.15f / static_cast<float>(s3 - s2) + 0.75f, 2};
        if (v >= s3) return {s3 > 0 ? static_cast<float>(v) / static_cast<float>(s3) : 1.0f, 3};
        return {s1 > 0 ? static_cast<float>(v) * 0.6f / static_cast<float>(s1) : 0.0f, 0};
    }

    // v / limit within 0..1; a limit of 0 or less is met by any counter at or past it.
    static constexpr float ratio(int v, int limit) {
        if (limit <= 0) return v >= limit ? 1.0f : 0.0f;
        return std::clamp(static_cast<float>(v) / static_cast<float>(limit), 0.0f, 1.0f);
    }
};
