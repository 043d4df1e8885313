// Sample-by-sample generators for the voices; each note starts from silence and ends in silence.
#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.h"
#include "Track.h"

namespace synth {
namespace {

// Each generator fills a mono buffer sized by count() and derives time from the sample index over
// kRate. Pitched voices either advance a phase kept in cycles, which waveAt() turns into a sample,
// or evaluate sines directly from time. Loudness mostly comes from Envelope::at(), and the drums
// largely reuse tone(), modes() and noise() with fixed settings. Filters and phase are local to a
// call; only the caller's Rng carries over, so the order of noisy calls matters.
constexpr double kTau = 2 * std::numbers::pi;

// Truncates to whole samples; a negative length gives an empty buffer, so the loops that divide by
// the length never run.
std::size_t count(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kRate); }

// The band-limit correction at a saw or square edge (polyBLEP).
double blep(double phase, double step) {
    // Just after the edge the correction climbs from -1 at phase 0 to 0 one step later.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    // Just before the wrap t runs from -1 to 0 and the result from 0 to 1. A saw at phase 0 thus
    // gives -1 + 1 = 0, the middle of its jump.
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

double waveAt(Wave w, double phase, double step) {
    switch (w) {
    case Wave::Sine: return std::sin(kTau * phase);
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Saw: return 2 * phase - 1 - blep(phase, step);
    case Wave::Square: {
        double v = phase < 0.5 ? 1 : -1;
        v += blep(phase, step);
        // The falling edge sits half a cycle later, so the phase is shifted by 0.5 and the
        // correction subtracted.
        v -= blep(std::fmod(phase + 0.5, 1.0), step);
        return v;
    }
    }
    return 0;
}

}  // namespace

double Envelope::at(double t, double length) const {
    double a = attack > 0 && t < attack ? t / attack : 1;
    // Equals 1 at t == attack, so it joins the rise without a step. With decay 0 this is skipped
    // and sustain has no effect.
    if (decay > 0 && t >= attack) a = sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
    // Multiplies whatever level was reached: 5 ms before the end of a 10 ms release the factor is
    // 0.5. The clamp keeps times past the end at zero.
    if (release > 0 && t > length - release) a *= std::max(0.0, (length - t) / release);
    return a;
}

// Note 69 is 440 Hz and 81 is 880 Hz; fractional notes fall between semitones.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

std::vector<float> tone(Wave wave, double from, double to, double seconds, const Envelope& env, double vibrato) {
    std::vector<float> out(count(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Equal times give equal pitch ratios: 220 to 160 Hz passes about 188 Hz halfway. Both
        // ends must be above zero.
        double f = from * std::pow(to / from, t / seconds);
        // Vibrato is a fraction of the pitch, at 5.5 Hz, and fades in over the first 0.15 s.
        if (vibrato > 0) f *= 1 + vibrato * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.15);
        const double step = f / kRate;
        out[i] = static_cast<float>(waveAt(wave, phase, step) * env.at(t, seconds));
        // Summing steps keeps the wave continuous while the pitch moves; wrapping to 0..1 is what
        // waveAt() and blep() expect.
        phase += step;
        phase -= std::floor(phase);
    }
    return out;
}

std::vector<float> modes(double freq, const std::vector<Partial>& partials, double seconds, double attack) {
    std::vector<float> out(count(seconds));
    for (const Partial& p : partials) {
        const double w = kTau * freq * p.ratio / kRate;
        // Partials close to half the sample rate or beyond are dropped, as they would fold back as
        // false lower tones.
        if (freq * p.ratio >= kRate * 0.45) continue;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            out[i] += static_cast<float>(p.amp * std::sin(w * static_cast<double>(i)) * std::exp(-t / p.decay));
        }
    }
    const Envelope env{attack, 0, 1, 0.005};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= static_cast<float>(env.at(static_cast<double>(i) / kRate, seconds));
    return out;
}

std::vector<float> bell(double freq, double seconds, double ratio, double index, double decay) {
    std::vector<float> out(count(seconds));
    const Envelope env{0.002, decay, 0, 0.01};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The index decays twice as fast as the loudness, so the bell starts bright and settles
        // towards a plain sine.
        const double mod = index * std::exp(-t / (decay * 0.5)) * std::sin(kTau * freq * ratio * t);
        out[i] = static_cast<float>(std::sin(kTau * freq * t + mod) * env.at(t, seconds));
    }
    return out;
}

std::vector<float> pluck(double freq, double seconds, double damping, double bright, Rng& rng) {
    std::vector<float> out(count(seconds));
    // The loop length sets the pitch in whole samples, and at least 2 keeps two distinct
    // neighbours to average.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / freq));
    std::vector<float> line(period);
    for (float& x : line) x = rng.white();
    float last = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t k = i % period;
        const float y = line[k];
        const float next = line[(k + 1) % period];
        // Once per period each slot is mixed with its neighbour and scaled. With damping 0.99 and
        // bright 0.5, y = 1 and next = 0 store 0.7425; bright 1 skips the averaging.
        const float avg = static_cast<float>(damping) * (static_cast<float>(bright) * y + (1 - static_cast<float>(bright)) * 0.5f * (y + next));
        line[k] = avg;
        last = y;
        out[i] = last;
    }
    const Envelope env{0.002, 0, 1, 0.02};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= static_cast<float>(env.at(static_cast<double>(i) / kRate, seconds));
    return out;
}

std::vector<float> noise(double seconds, const Envelope& env, Rng& rng, const std::function<float(float)>& shape) {
    std::vector<float> out(count(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Shaping comes before the envelope, so the filter hears full-level noise and its ringing
        // is faded too. An empty function would throw if called, hence the test.
        const float x = shape ? shape(rng.white()) : rng.white();
        out[i] = x * static_cast<float>(env.at(static_cast<double>(i) / kRate, seconds));
    }
    return out;
}

std::vector<float> voice(double f0From, double f0To, Vowel from, Vowel to, double seconds, const Envelope& env,
                         double rough) {
    std::vector<float> out(count(seconds));
    Biquad f1(Biquad::Kind::BandPass, from.f1, 6), f2(Biquad::Kind::BandPass, from.f2, 8);
    Biquad f3(Biquad::Kind::BandPass, 2800, 6);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = std::clamp(t / seconds, 0.0, 1.0);
        const double k = u * u * (3 - 2 * u);  // the vowel changes mid-syllable
        // Retuning every 32 samples spares computing coefficients for each one; the third formant
        // stays at 2800 Hz.
        if (i % 32 == 0) {
            f1.tune(from.f1 + (to.f1 - from.f1) * k, 6);
            f2.tune(from.f2 + (to.f2 - from.f2) * k, 8);
        }
        double f = f0From * std::pow(f0To / f0From, u);
        // A 31 Hz wobble of the pitch roughens the buzz.
        if (rough > 0) f *= 1 + rough * std::sin(kTau * 31 * t);
        const double step = f / kRate;
        const double src = waveAt(Wave::Saw, phase, step);
        phase += step;
        phase -= std::floor(phase);
        const float s = static_cast<float>(src);
        const double y = 1.0 * f1(s) + 0.7 * f2(s) + 0.25 * f3(s);
        out[i] = static_cast<float>(y * env.at(t, seconds));
    }
    return out;
}

std::vector<float> kick(double seconds, double pitch) {
    std::vector<float> out(count(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch drops quickly: by default from 145 Hz to about 88 Hz after 20 ms, towards 55.
        const double f = pitch + 90 * std::exp(-t / 0.02);
        phase += f / kRate;
        out[i] = static_cast<float>(std::sin(kTau * phase) * std::exp(-t / 0.09) * std::min(1.0, t / 0.001));
    }
    return out;
}

std::vector<float> snare(Rng& rng, double seconds) {
    Biquad bp(Biquad::Kind::BandPass, 3000, 0.8);
    // The filter is captured by reference so its state carries from sample to sample.
    std::vector<float> out = noise(seconds, {0.001, 0.05, 0, 0.01}, rng, [&](float x) { return bp(x); });
    const std::vector<float> body = tone(Wave::Sine, 220, 160, seconds, {0.001, 0.04, 0, 0.01});
    // Both buffers have the same length because both come from count(seconds).
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = out[i] * 1.4f + body[i] * 0.5f;
    return out;
}

std::vector<float> hat(Rng& rng, double seconds) {
    Biquad hp(Biquad::Kind::HighPass, 7000, 0.7);
    return noise(seconds, {0.0005, 0.012, 0, 0.005}, rng, [&](float x) { return hp(x); });
}

// The higher partial, 2430 Hz by default, dies twice as fast as the main one.
std::vector<float> woodblock(double freq) { return modes(freq, {{1, 1, 0.03}, {2.7, 0.4, 0.015}}, 0.12, 0.0005); }

std::vector<float> shaker(Rng& rng) {
    Biquad bp(Biquad::Kind::BandPass, 5500, 1.2);
    // The 15 ms rise, long beside the other drums, softens the onset.
    return noise(0.07, {0.015, 0.02, 0, 0.01}, rng, [&](float x) { return bp(x); });
}

}  // namespace synth
