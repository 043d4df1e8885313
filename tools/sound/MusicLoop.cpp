// The loop's voices: a soft pad and a bass on the chords, the tune (a two-bar phrase, answered and resolved to
// the tonic) and the drums, all placed on the beat grid of a track that wraps.
#include "MusicLoop.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Rng.h"
#include "Voices.h"

namespace synth {
namespace {

// The MIDI note of scale degree `d` (any integer) above the tonic.
double degreeNote(const MusicLoop& m, int d) {
    const int n = static_cast<int>(m.scale.size());
    // Rounds down for negative degrees too, where plain division would round towards zero and
    // leave a negative index. In a seven-note scale, -1 gives octave -1 and index 6, the note just
    // below the tonic.
    const int octave = d >= 0 ? d / n : -((-d + n - 1) / n);
    const int within = d - octave * n;
    return m.rootMidi + 12 * octave + m.scale[static_cast<std::size_t>(within)];
}

std::vector<float> filtered(std::vector<float> a, Biquad f, float gain) {
    for (float& x : a) x = gain * f(x);
    return a;
}

std::vector<float> leadNote(MusicLoop::Lead lead, double f, double seconds, Rng& rng) {
    using L = MusicLoop::Lead;
    switch (lead) {
    case L::Marimba: return modes(f, {{1, 1, 0.35}, {3.93, 0.35, 0.08}, {9.2, 0.08, 0.03}}, seconds + 0.3);
    case L::Pluck: return pluck(f, seconds + 0.4, 0.996, 0.4, rng);
    case L::Koto: return pluck(f, seconds + 0.8, 0.998, 0.7, rng);
    case L::Accordion: {
        std::vector<float> a = tone(Wave::Saw, f, f, seconds, {0.02, 0, 1, 0.05}, 0.004);
        const std::vector<float> b = tone(Wave::Square, f * 1.004, f * 1.004, seconds, {0.02, 0, 1, 0.05});
        Biquad lp(Biquad::Kind::LowPass, 2200, 0.7);
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = lp(0.5f * a[i] + 0.35f * b[i]);
        return a;
    }
    case L::SquareLead:
        return filtered(tone(Wave::Square, f, f, seconds, {0.004, 0.12, 0.5, 0.03}), {Biquad::Kind::LowPass, 3000, 0.7}, 0.5f);
    case L::Brass:
        return filtered(tone(Wave::Saw, f, f, seconds, {0.03, 0.2, 0.7, 0.04}, 0.006), {Biquad::Kind::LowPass, 1800, 1.0}, 0.6f);
    case L::Flute: {
        std::vector<float> a = tone(Wave::Sine, f, f, seconds, {0.05, 0, 1, 0.06}, 0.008);
        Biquad bp(Biquad::Kind::BandPass, f * 2, 3);
        // The noise is scaled by the tone's own level, so the breath swells and fades with the
        // note.
        for (float& x : a) x += 0.08f * bp(rng.white()) * std::abs(x);
        return a;
    }
    case L::Erhu:
        return filtered(tone(Wave::Saw, f, f, seconds, {0.06, 0, 1, 0.08}, 0.012), {Biquad::Kind::BandPass, 1400, 1.2}, 1.2f);
    }
    return {};
}

bool hit(std::string_view pattern, int step) {
    return !pattern.empty() && pattern[static_cast<std::size_t>(step) % pattern.size()] == 'x';
}

}  // namespace

Track MusicLoop::render() const {
    const double beat = 60.0 / bpm;
    const int bars = static_cast<int>(progression.size());
    const int stepsPerBar = beatsPerBar * stepsPerBeat;
    const double step = beat / stepsPerBeat;
    Track t(bars * beatsPerBar * beat, true);
    // One generator feeds the tune, then the lead's and the drums' noise, so an added or reordered
    // draw changes everything drawn after it.
    Rng rng(seed);
    auto at = [&](int bar, int s) { return (bar * stepsPerBar + s) * step; };

    // Pad and bass on each bar's chord.
    for (int bar = 0; bar < bars; ++bar) {
        const int d = progression[static_cast<std::size_t>(bar)];
        for (int k = 0; k < 3; ++k) {
            const double f = midiHz(degreeNote(*this, d + 2 * k) - 12);
            // Runs 0.3 s past the bar so that the chords overlap; the last bar's tail wraps onto
            // the first.
            t.mix(tone(Wave::Triangle, f, f, beatsPerBar * beat + 0.3, {0.25, 0, 1, 0.5}), at(bar, 0), 0.09f);
        }
        for (int b = 0; b < beatsPerBar; ++b) {
            // Bars of more than two beats alternate the chord's root with the degree four above
            // it: in 4/4, d, d + 4, d, d + 4.
            const int deg = d + ((b % 2 == 1 && beatsPerBar > 2) ? 4 : 0);
            const double f = midiHz(degreeNote(*this, deg) - 24);
            t.mix(tone(Wave::Sine, f, f, beat * 0.9, {0.005, 0.25, 0.3, 0.05}), at(bar, b * stepsPerBeat), 0.35f);
        }
    }

    // The tune: a two-bar phrase, then the answer, which ends on the tonic.
    std::vector<int> phrase;
    int deg = 4;
    for (int s = 0; s < 2 * stepsPerBar; ++s) {
        const bool strong = s % stepsPerBeat == 0;
        // Steps on the beat are likelier to sound: a density of 0.5 gives them 0.8. The rest
        // marker, -1000, can't be mistaken for a degree, as the walk never goes below 0.
        if (rng.unit() > (strong ? std::min(1.0, density + 0.3) : density)) {
            phrase.push_back(-1000);
            continue;
        }
        // Moves at most two degrees either way, or stays put; with seven notes the clamp holds the
        // walk within 0 to 11.
        deg += rng.below(5) - 2;
        deg = std::clamp(deg, 0, static_cast<int>(scale.size()) + 4);
        phrase.push_back(deg);
    }
    for (int bar = 0; bar < bars; ++bar) {
        for (int s = 0; s < stepsPerBar; ++s) {
            const int idx = (bar % 2) * stepsPerBar + s;
            int d = phrase[static_cast<std::size_t>(idx)];
            const bool last = bar == bars - 1;
            // Replaces whatever the phrase holds here, even a rest, so the last bar always opens
            // on the tonic. With two steps to a beat, steps 1 and 2 may still sound after it and
            // the later ones are skipped.
            if (last && s == 0) d = static_cast<int>(scale.size());  // the tonic, an octave up
            else if (last && s > stepsPerBeat) continue;
            if (d == -1000) continue;
            // Only the first bar of every other pair moves: bars 2 and 6 rise unless they are the
            // last, while bar 4 and the odd bars stay as written.
            if (bar >= 2 && bar % 2 == 0 && !last) d += (bar / 2) % 2 ? 2 : 0;  // the answer, a third up
            // A note holds through the rests after it, for two beats at most and not beyond the
            // phrase: with two steps to a beat, three or more rests give a length of 4.
            int len = 1;
            while (idx + len < 2 * stepsPerBar && phrase[static_cast<std::size_t>(idx + len)] == -1000 && len < stepsPerBeat * 2) ++len;
            if (last && s == 0) len = stepsPerBeat * 2;
            const double f = midiHz(degreeNote(*this, d) + 12);
            t.mix(leadNote(lead, f, len * step * 0.9, rng), at(bar, s), 0.3f);
        }
    }

    // Drums.
    for (int bar = 0; bar < bars; ++bar)
        for (int s = 0; s < stepsPerBar; ++s) {
            // The prefix is needed because the pattern member of the same name hides the function.
            if (hit(kick, s)) t.mix(synth::kick(), at(bar, s), 0.5f);
            if (hit(snare, s)) t.mix(synth::snare(rng), at(bar, s), 0.18f);
            if (hit(hat, s)) t.mix(synth::hat(rng), at(bar, s), 0.12f);
            if (hit(block, s)) t.mix(woodblock(s % stepsPerBeat ? 1200 : 800), at(bar, s), 0.2f);
        }
    return t;
}

}  // namespace synth
