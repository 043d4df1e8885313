// Random ranges with the game's bounds: integers exclude the top, reals include both ends.
#include "engine/Random.h"

#include <cmath>

namespace eng {

int Random::range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<long long> d(min, static_cast<long long>(max) - 1);
    return static_cast<int>(d(gen_));
}

float Random::range(float min, float max) {
    if (!(max > min)) return min;
    // Draw on a grid that includes both ends, so max is reachable.
    constexpr std::uint64_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint64_t> d(0, kSteps);
    double t = static_cast<double>(d(gen_)) / static_cast<double>(kSteps);
    return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

}  // namespace eng
