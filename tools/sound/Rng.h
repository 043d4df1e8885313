// The clips' noise: a small fixed-seed generator, so every build makes the same samples.
#pragma once

#include <cstdint>

namespace synth {

class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed ? seed : 1u) {}

    std::uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    // In [0, 1).
    float unit() { return static_cast<float>(next() >> 8) / 16777216.0f; }
    // In [-1, 1).
    float white() { return unit() * 2 - 1; }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t s_;
};

}  // namespace synth
