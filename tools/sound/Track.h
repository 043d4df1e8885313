// One clip being made: mono samples at the clips' rate; a loop's notes wrap round from its end to its start.
#pragma once

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kRate = 44100;

class Track {
public:
    Track(double seconds, bool loop);

    std::vector<float>& samples() { return s_; }
    const std::vector<float>& samples() const { return s_; }
    bool loop() const { return loop_; }
    std::size_t size() const { return s_.size(); }

    // Adds `note` from `at` seconds on; on a loop what runs past the end sounds from the start again, so the
    // seam is as smooth as any other moment. A plain clip cuts it at its end.
    void mix(const std::vector<float>& note, double at, float gain = 1);
    void mixAt(const std::vector<float>& note, std::size_t start, float gain = 1);
    // Scales the whole clip to this peak.
    void normalize(float peak);
    // A plain clip ends where it last rises above `floor` of its peak, after a short fade.
    void trimTail(float floor);
    // Runs a filter over the clip; a loop is run twice round, keeping the second, so the filter's state at the
    // seam is the state that the loop's end leaves.
    template <class F>
    void filter(F&& f) {
        if (loop_)
            for (float x : s_) f(x);
        for (float& x : s_) x = f(x);
    }

private:
    std::vector<float> s_;
    bool loop_;
};

}  // namespace synth
