// The sounds the clips are built of: tones, bells, plucked strings, filtered noise, a talking voice, drums.
#pragma once

#include <functional>
#include <vector>

#include "Rng.h"

namespace synth {

// Loudness over a note: a straight rise of `attack` seconds, then an exponential fall with time constant `decay`
// (0: held) towards `sustain`, and a straight fall over the last `release` seconds of the note.
struct Envelope {
    double attack = 0.003, decay = 0, sustain = 1, release = 0.01;
    double at(double t, double length) const;
};

enum class Wave { Sine, Triangle, Square, Saw };

// A note of `seconds` whose pitch glides exponentially from `from` to `to` Hz; band-limited square and saw.
std::vector<float> tone(Wave wave, double from, double to, double seconds, const Envelope& env, double vibrato = 0);
// Partials at `ratios` of `freq` with their own amplitudes and decays (bells, bars, plates).
struct Partial {
    double ratio, amp, decay;
};
std::vector<float> modes(double freq, const std::vector<Partial>& partials, double seconds, double attack = 0.002);
// A two-operator bell: the modulator at `ratio` times the pitch, its index falling with the note.
std::vector<float> bell(double freq, double seconds, double ratio, double index, double decay);
// A plucked string (Karplus-Strong); `damping` near 1 rings longer, `bright` near 1 keeps more treble.
std::vector<float> pluck(double freq, double seconds, double damping, double bright, Rng& rng);
// White noise under an envelope, then shaped by `shape` (a filter chain) sample by sample.
std::vector<float> noise(double seconds, const Envelope& env, Rng& rng, const std::function<float(float)>& shape);
// A voice saying a syllable: a buzz at a pitch gliding `f0From` to `f0To`, through two formants that glide from
// the first vowel's to the second's.
struct Vowel {
    double f1, f2;
};
std::vector<float> voice(double f0From, double f0To, Vowel from, Vowel to, double seconds, const Envelope& env,
                         double rough = 0);

// Drums.
std::vector<float> kick(double seconds = 0.25, double pitch = 55);
std::vector<float> snare(Rng& rng, double seconds = 0.18);
std::vector<float> hat(Rng& rng, double seconds = 0.05);
std::vector<float> woodblock(double freq = 900);
std::vector<float> shaker(Rng& rng);

// Equal-tempered pitch of a MIDI note.
double midiHz(double note);

}  // namespace synth
