// A two-pole filter (the audio cookbook's forms): low-pass, high-pass and band-pass, retunable as it runs.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Track.h"

namespace synth {

// Filters one sample per call from the last two inputs and outputs, so samples must come in order
// and each signal needs its own filter, while retuning swaps the coefficients and leaves that
// history, which lets a sweep run on unbroken.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, double freq, double q) : kind_(kind) { tune(freq, q); }

    void tune(double freq, double q) {
        // The clamp, 10 to 19845 Hz, keeps the angle below pi, so the sine stays positive and,
        // with q above zero, the filter stays stable.
        const double w = 2 * std::numbers::pi * std::clamp(freq, 10.0, kRate * 0.45) / kRate;
        const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind_) {
        case Kind::LowPass: b0 = b2 = (1 - c) / 2, b1 = 1 - c; break;
        case Kind::HighPass: b0 = b2 = (1 + c) / 2, b1 = -(1 + c); break;
        case Kind::BandPass: b0 = alpha, b1 = 0, b2 = -alpha; break;
        }
        const double a0 = 1 + alpha;
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
    }

    float operator()(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return static_cast<float>(y);
    }

private:
    Kind kind_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace synth
