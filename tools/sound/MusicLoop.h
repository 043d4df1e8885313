// A music loop: a few bars of chords, bass, a tune and drums in one scale and tempo, wrapping seamlessly.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Track.h"

namespace synth {

struct MusicLoop {
    enum class Lead { Marimba, Pluck, Accordion, SquareLead, Brass, Flute, Koto, Erhu };

    double bpm;
    int beatsPerBar;
    int stepsPerBeat;             // 2: eighths, 3: triplets
    int rootMidi;                 // the tonic's MIDI note
    std::vector<int> scale;       // semitones above the tonic
    std::vector<int> progression; // the chord of each bar, as a scale degree (0 is the tonic)
    Lead lead;
    double density;               // how many of the tune's steps sound, 0 to 1
    std::string_view kick, snare, hat, block;  // one bar of steps each: 'x' sounds, '.' rests
    std::uint32_t seed;

    Track render() const;
};

}  // namespace synth
