// The one seedable random generator that all game code draws from.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    // Integer in [min, max); min when the range is empty.
    int range(int min, int max);
    // Real in [min, max], both ends included; min when max <= min.
    float range(float min, float max);
    // Real in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
