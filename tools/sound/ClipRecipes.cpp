// The stand-in sounds. Effects are short, start at once and say what happened: taps are short knocks, food
// lands with a thud, squish or crunch that fits it, money rings, gems sparkle, the cook clock sizzles and chimes,
// burning hisses; customers speak in formant syllables. Music loops are quiet under the effects.
#include "ClipRecipes.h"

#include <cmath>

#include "Biquad.h"
#include "MusicLoop.h"
#include "Rng.h"
#include "Voices.h"

namespace synth {
namespace {

using B = Biquad::Kind;

constexpr float kEffectPeak = 0.8f;
constexpr float kMusicPeak = 0.3f;

Track finish(Track t, float peak = kEffectPeak) {
    t.normalize(peak);
    t.trimTail(0.002f);
    return t;
}

// A short knock of a hard thing: a falling tone over a click.
Track knock(double from, double to, double length, std::uint32_t seed) {
    Track t(length, false);
    Rng rng(seed);
    t.mix(tone(Wave::Sine, from, to, length, {0.001, length / 5, 0, 0.005}), 0);
    Biquad hp(B::HighPass, 3000, 0.7);
    t.mix(noise(0.012, {0.0005, 0.003, 0, 0.002}, rng, [&](float x) { return hp(x); }), 0, 0.5f);
    return finish(std::move(t));
}

// Notes in a row: each MIDI note at `gap` seconds after the one before, as bells.
Track chime(const std::vector<double>& notes, double gap, double ring, double ratio, double index, double length) {
    Track t(length, false);
    for (std::size_t i = 0; i < notes.size(); ++i)
        t.mix(bell(midiHz(notes[i]), ring, ratio, index, ring / 3), i * gap, 1.0f - 0.05f * static_cast<float>(i));
    return finish(std::move(t));
}

// A brassy chord stab or note (for jingles): saw voices through a low-pass.
std::vector<float> brass(double note, double seconds) {
    std::vector<float> a = tone(Wave::Saw, midiHz(note), midiHz(note), seconds, {0.004, 0.25, 0.6, 0.06}, 0.005);
    Biquad lp(B::LowPass, 2500, 0.9);
    for (float& x : a) x = lp(x);
    return a;
}

Track jingle(const std::vector<std::pair<double, double>>& notes, double step, const std::vector<double>& chord,
             double chordAt, double length, bool sparkle) {
    Track t(length, false);
    for (const auto& [beat, note] : notes) t.mix(brass(note, step * 0.95), beat * step, 0.6f);
    for (double n : chord) t.mix(brass(n, length - chordAt * step - 0.05), chordAt * step, 0.35f);
    if (sparkle)
        for (int i = 0; i < 6; ++i) t.mix(bell(midiHz(96 + 2 * i), 0.4, 3.5, 1.5, 0.1), chordAt * step + 0.06 * i, 0.15f);
    return finish(std::move(t));
}

// Sizzle, hiss and crackle on a loop: filtered noise with sparse pops and a slow swell.
Track frying(double length, double lowCut, double highCut, double popsPerSecond, double popFreq, double swell,
             std::uint32_t seed, double body) {
    Track t(length, true);
    Rng rng(seed);
    for (float& x : t.samples()) x = rng.white();
    Biquad hp(B::HighPass, lowCut, 0.7), lp(B::LowPass, highCut, 0.7);
    t.filter([&](float x) { return lp(hp(x)); });
    // A slow swell that repeats a whole number of times per loop.
    for (std::size_t i = 0; i < t.size(); ++i)
        t.samples()[i] *= static_cast<float>(1 - swell + swell * std::sin(2 * std::numbers::pi * 2 * i / t.size()) * 0.5 + swell * 0.5);
    const int pops = static_cast<int>(popsPerSecond * length);
    for (int p = 0; p < pops; ++p) {
        Biquad bp(B::BandPass, popFreq * (0.7 + 0.6 * rng.unit()), 4);
        t.mix(noise(0.008, {0.0003, 0.002, 0, 0.001}, rng, [&](float x) { return bp(x); }), rng.unit() * length,
              2.0f + 2 * rng.unit());
    }
    if (body > 0) {
        Track rumble(length, true);
        for (float& x : rumble.samples()) x = rng.white();
        Biquad low(B::LowPass, 300, 0.7);
        rumble.filter([&](float x) { return low(x); });
        for (std::size_t i = 0; i < t.size(); ++i) t.samples()[i] += static_cast<float>(body) * rumble.samples()[i];
    }
    t.normalize(0.55f);
    return t;
}

// A customer's syllables: (start, length, pitch from, pitch to, vowel from, vowel to).
struct Syllable {
    double at, length, f0From, f0To;
    Vowel from, to;
};
constexpr Vowel kA{800, 1200}, kE{500, 1900}, kI{300, 2300}, kO{500, 850}, kU{320, 800}, kM{280, 1000};

Track speak(const std::vector<Syllable>& syllables, double length, double rough = 0) {
    Track t(length, false);
    for (const Syllable& s : syllables)
        t.mix(voice(s.f0From, s.f0To, s.from, s.to, s.length, {0.004, 0, 1, 0.06}, rough), s.at);
    return finish(std::move(t), 0.7f);
}

Track music(const MusicLoop& m) {
    Track t = m.render();
    t.normalize(kMusicPeak);
    return t;
}

// clang-format off
const std::vector<ClipRecipes::Recipe> kRecipes = {
    // The sound player's effects.
    {"Music/sound_tap_food", false, [] { return knock(900, 600, 0.09, 11); }},
    {"Music/sound_button_click", false, [] {
        Track t(0.06, false);
        t.mix(tone(Wave::Square, 2000, 1800, 0.03, {0.0005, 0.008, 0, 0.003}), 0, 0.5f);
        t.mix(tone(Wave::Sine, 1200, 1100, 0.05, {0.0005, 0.012, 0, 0.005}), 0);
        return finish(std::move(t)); }},
    {"Music/sound_button_closed", false, [] {
        Track t(0.2, false);
        t.mix(tone(Wave::Triangle, 700, 620, 0.07, {0.001, 0.02, 0, 0.01}), 0);
        t.mix(tone(Wave::Triangle, 480, 420, 0.1, {0.001, 0.03, 0, 0.01}), 0.075);
        return finish(std::move(t)); }},
    {"Music/sound_cash", false, [] {
        // The drawer's rattle, then the register's two bells.
        Track t(1.0, false);
        Rng rng(5);
        Biquad bp(B::BandPass, 4500, 1.5);
        t.mix(noise(0.07, {0.001, 0.02, 0, 0.01}, rng, [&](float x) { return bp(x); }), 0, 1.2f);
        t.mix(bell(midiHz(88), 0.9, 3.01, 2.2, 0.3), 0.06, 0.6f);
        t.mix(bell(midiHz(93), 0.8, 3.01, 2.2, 0.3), 0.14, 0.6f);
        return finish(std::move(t)); }},
    {"Music/sound_doneDrink", false, [] {
        // A fizzy pop and a bubble rising.
        Track t(0.45, false);
        Rng rng(6);
        Biquad hp(B::HighPass, 5000, 0.7);
        t.mix(noise(0.3, {0.002, 0.08, 0, 0.05}, rng, [&](float x) { return hp(x); }), 0, 0.4f);
        t.mix(tone(Wave::Sine, 400, 1400, 0.12, {0.002, 0.05, 0, 0.02}), 0);
        t.mix(tone(Wave::Sine, 1400, 1500, 0.3, {0.003, 0.1, 0, 0.05}), 0.1, 0.5f);
        return finish(std::move(t)); }},
    {"Music/sound_RecycleBin", false, [] {
        // A heavy thud into the bin and the lid's rattle.
        Track t(0.6, false);
        Rng rng(7);
        t.mix(tone(Wave::Sine, 110, 45, 0.35, {0.002, 0.08, 0, 0.05}), 0);
        Biquad lp(B::LowPass, 400, 0.7);
        t.mix(noise(0.15, {0.001, 0.03, 0, 0.02}, rng, [&](float x) { return lp(x); }), 0, 1.5f);
        for (int i = 0; i < 4; ++i) {
            Biquad bp(B::BandPass, 2200 + 300 * i, 6);
            t.mix(noise(0.03, {0.0005, 0.01, 0, 0.005}, rng, [&](float x) { return bp(x); }), 0.12 + 0.06 * i,
                  0.6f / (1 + i));
        }
        return finish(std::move(t)); }},
    {"Music/sound_meat", false, [] {
        // A raw patty slapped down: a wet, low burst.
        Track t(0.2, false);
        Rng rng(8);
        Biquad lp(B::LowPass, 900, 0.9);
        t.mix(noise(0.12, {0.001, 0.03, 0, 0.02}, rng, [&](float x) { return lp(x); }), 0, 1.5f);
        t.mix(tone(Wave::Sine, 220, 120, 0.12, {0.001, 0.04, 0, 0.02}), 0, 0.6f);
        return finish(std::move(t)); }},
    {"Music/sound_cheese", false, [] {
        // A soft plop.
        Track t(0.15, false);
        t.mix(tone(Wave::Sine, 520, 300, 0.12, {0.002, 0.035, 0, 0.02}), 0);
        t.mix(tone(Wave::Sine, 1040, 600, 0.05, {0.001, 0.01, 0, 0.01}), 0, 0.2f);
        return finish(std::move(t)); }},
    {"Music/sound_salad", false, [] {
        // Crisp leaves: a few quick crunches.
        Track t(0.3, false);
        Rng rng(9);
        for (int i = 0; i < 5; ++i) {
            Biquad hp(B::HighPass, 1500 + 500 * rng.unit(), 0.8), lp(B::LowPass, 6000, 0.7);
            t.mix(noise(0.035, {0.0005, 0.01, 0, 0.005}, rng, [&](float x) { return lp(hp(x)); }), 0.045 * i,
                  1.0f - 0.12f * static_cast<float>(i));
        }
        return finish(std::move(t)); }},
    {"Music/sound_tomato", false, [] {
        // A squishy splat: a falling wet band.
        Track t(0.22, false);
        Rng rng(10);
        Biquad bp(B::BandPass, 1200, 2);
        int i = 0;
        t.mix(noise(0.18, {0.002, 0.05, 0, 0.03}, rng, [&](float x) {
            if (++i % 64 == 0) bp.tune(1200 * std::exp(-i / 3000.0) + 300, 2);
            return bp(x); }), 0, 2.0f);
        t.mix(tone(Wave::Sine, 320, 180, 0.1, {0.001, 0.03, 0, 0.02}), 0, 0.4f);
        return finish(std::move(t)); }},
    {"Music/sound_materialOther", false, [] {
        // A wooden knock: two bar modes.
        Track t(0.15, false);
        t.mix(modes(620, {{1, 1, 0.04}, {2.5, 0.5, 0.02}, {4.1, 0.2, 0.01}}, 0.15, 0.0005), 0);
        return finish(std::move(t)); }},
    {"Music/sound_iap", false, [] { return chime({84, 88, 91, 96, 100}, 0.07, 0.7, 2.0, 1.2, 1.1); }},
    {"Music/sound_buyTime", false, [] {
        // The clock winds on, tick-tock-tick, then a bell.
        Track t(1.0, false);
        for (int i = 0; i < 3; ++i) t.mix(woodblock(i % 2 ? 1500 : 2100), 0.11 * i, 0.8f);
        t.mix(bell(midiHz(86), 0.6, 1.4, 2.5, 0.2), 0.36, 0.8f);
        return finish(std::move(t)); }},
    {"Music/sound_clickCoin", false, [] {
        // The coin's two quick notes.
        Track t(0.4, false);
        t.mix(tone(Wave::Square, midiHz(83), midiHz(83), 0.07, {0.001, 0, 1, 0.005}), 0, 0.4f);
        t.mix(tone(Wave::Square, midiHz(88), midiHz(88), 0.3, {0.001, 0.1, 0, 0.02}), 0.07, 0.4f);
        return finish(std::move(t)); }},
    {"Music/sound_dish", false, [] {
        // A plate set down: a ceramic clink over a small thunk.
        Track t(0.35, false);
        t.mix(modes(2100, {{1, 1, 0.08}, {1.62, 0.6, 0.06}, {2.47, 0.4, 0.04}}, 0.35, 0.0005), 0, 0.7f);
        t.mix(tone(Wave::Sine, 260, 200, 0.06, {0.001, 0.02, 0, 0.01}), 0);
        return finish(std::move(t)); }},
    {"Music/sound_circleTutorial", false, [] {
        // The tutorial's ring: a rising whoosh and a glassy note.
        Track t(0.8, false);
        Rng rng(12);
        Biquad bp(B::BandPass, 600, 3);
        int i = 0;
        t.mix(noise(0.4, {0.004, 0, 1, 0.2}, rng, [&](float x) {
            if (++i % 64 == 0) bp.tune(600 + 3000.0 * i / (0.4 * kRate), 3);
            return bp(x); }), 0, 2.0f);
        t.mix(bell(midiHz(91), 0.6, 1.0, 0.8, 0.25), 0.2, 0.5f);
        return finish(std::move(t)); }},
    {"Music/sound_button_play", false, [] {
        // Go: a quick rising sweep into a bright chord.
        Track t(0.6, false);
        t.mix(tone(Wave::Square, 400, 900, 0.12, {0.002, 0, 1, 0.02}), 0, 0.3f);
        for (double n : {72.0, 76.0, 79.0}) t.mix(brass(n, 0.4), 0.12, 0.4f);
        return finish(std::move(t)); }},
    {"Music/soundCollectGem", false, [] {
        // A gem: a high, shimmering run.
        Track t(0.8, false);
        const double notes[] = {88, 95, 100, 103};
        for (int i = 0; i < 4; ++i) {
            t.mix(bell(midiHz(notes[i]), 0.5, 3.5, 1.8, 0.15), 0.05 * i, 0.7f);
            t.mix(bell(midiHz(notes[i]) * 1.006, 0.5, 3.5, 1.8, 0.15), 0.05 * i, 0.4f);
        }
        return finish(std::move(t)); }},

    // The customers.
    {"Sound/Customer/footsteps", true, [] {
        // Two steps a second, heel then toe.
        Track t(1.0, true);
        Rng rng(13);
        for (int i = 0; i < 2; ++i) {
            Biquad lp(B::LowPass, 700, 0.8);
            t.mix(noise(0.06, {0.001, 0.015, 0, 0.01}, rng, [&](float x) { return lp(x); }), 0.5 * i, 1.2f);
            t.mix(tone(Wave::Sine, 130, 90, 0.06, {0.001, 0.015, 0, 0.01}), 0.5 * i, 0.5f);
        }
        t.normalize(0.5f);
        return t; }},
    {"Sound/Customer/hello1", false, [] { return speak({{0, 0.16, 240, 280, kE, kE}, {0.16, 0.28, 300, 220, kO, kU}}, 0.5); }},
    {"Sound/Customer/hello2", false, [] { return speak({{0, 0.14, 140, 160, kA, kI}, {0.15, 0.16, 150, 130, kA, kI}}, 0.35); }},
    {"Sound/Customer/hello3", false, [] { return speak({{0, 0.1, 320, 340, kE, kE}, {0.1, 0.3, 360, 300, kI, kI}}, 0.45); }},
    {"Sound/Customer/eat", false, [] {
        // Nom, nom, nom: hummed bites with a crunch each.
        Track t(0.7, false);
        Rng rng(14);
        for (int i = 0; i < 3; ++i) {
            t.mix(voice(180, 160, kM, kA, 0.14, {0.004, 0, 1, 0.04}), 0.2 * i, 0.8f);
            Biquad hp(B::HighPass, 2000, 0.7);
            t.mix(noise(0.04, {0.001, 0.01, 0, 0.01}, rng, [&](float x) { return hp(x); }), 0.2 * i + 0.04, 0.25f);
        }
        return finish(std::move(t), 0.7f); }},
    {"Sound/Customer/drink", false, [] {
        // Two gulps.
        Track t(0.5, false);
        for (int i = 0; i < 2; ++i) t.mix(tone(Wave::Sine, 650, 220, 0.13, {0.003, 0.05, 0, 0.02}), 0.2 * i);
        return finish(std::move(t), 0.7f); }},
    {"Sound/Customer/angry1", false, [] { return speak({{0, 0.45, 130, 95, kM, kU}}, 0.5, 0.05); }},
    {"Sound/Customer/angry2", false, [] { return speak({{0, 0.3, 320, 200, kE, kA}}, 0.35, 0.08); }},

    // The cook clocks.
    {"Music/sound_cooking", true, [] { return frying(2.0, 3000, 9000, 18, 5000, 0.2, 15, 0); }},
    {"Music/sound_pour", false, [] {
        // Liquid into a glass: a stream whose ring rises as the glass fills, with bubbles.
        Track t(1.6, false);
        Rng rng(16);
        Biquad bp(B::BandPass, 400, 5), lp(B::LowPass, 3000, 0.7);
        int i = 0;
        t.mix(noise(1.6, {0.005, 0, 1, 0.15}, rng, [&](float x) {
            if (++i % 64 == 0) bp.tune(400 + 900.0 * i / (1.6 * kRate), 5);
            return bp(x) * 1.5f + 0.15f * lp(x); }), 0);
        for (int b = 0; b < 14; ++b) {
            const double f = 600 + 1200 * rng.unit();
            t.mix(tone(Wave::Sine, f, f * 1.5, 0.03, {0.002, 0.01, 0, 0.005}), 0.05 + 1.4 * rng.unit(), 0.15f);
        }
        return finish(std::move(t)); }},
    {"Music/sound_cooking_done", false, [] {
        // The kitchen timer's bell, rung three times.
        Track t(1.0, false);
        for (int i = 0; i < 3; ++i) t.mix(modes(2093, {{1, 1, 0.25}, {2.76, 0.35, 0.1}, {5.4, 0.15, 0.05}}, 0.6), 0.12 * i);
        return finish(std::move(t)); }},

    // Burning food: a darker, louder hiss with steam and a low roar.
    {"Music/meat_burn", true, [] { return frying(2.0, 900, 5000, 30, 2500, 0.35, 17, 0.6); }},
    {"Music/hotdog_burn", true, [] { return frying(2.0, 1400, 6500, 45, 3500, 0.3, 18, 0.35); }},

    // Upgrades: a rising sweep and sparkle; the top level's is longer and fuller.
    {"Music/upgrade_sound", false, [] {
        Track t(0.9, false);
        t.mix(tone(Wave::Triangle, 500, 1500, 0.3, {0.003, 0, 1, 0.05}), 0, 0.6f);
        for (int i = 0; i < 3; ++i) t.mix(bell(midiHz(91 + 4 * i), 0.5, 3.5, 1.5, 0.15), 0.25 + 0.07 * i, 0.5f);
        return finish(std::move(t)); }},
    {"Music/upgrade_sound_growing", false, [] {
        Track t(1.8, false);
        t.mix(tone(Wave::Saw, 220, 880, 0.8, {0.005, 0, 1, 0.1}, 0.01), 0, 0.2f);
        const double run[] = {72, 76, 79, 84, 88, 91, 96};
        for (int i = 0; i < 7; ++i) t.mix(bell(midiHz(run[i]), 0.8, 2.0, 1.5, 0.3), 0.1 * i, 0.5f);
        for (double n : {72.0, 76.0, 79.0, 84.0}) t.mix(brass(n, 0.9), 0.75, 0.3f);
        return finish(std::move(t)); }},

    // The goal screens and the won screen's jingles, grander with each star.
    {"Music/goal_screen_1", false, [] { return jingle({{0, 67}, {1, 72}}, 0.18, {60, 64, 67, 72}, 2, 1.2, false); }},
    {"Music/goal_screen_2", false, [] { return jingle({{0, 62}, {0.5, 66}, {1, 69}}, 0.2, {62, 66, 69, 74}, 1.5, 1.2, false); }},
    {"Music/gamewin_1", false, [] { return jingle({{0, 67}, {1, 71}, {2, 74}}, 0.16, {67, 71, 74, 79}, 3, 1.3, false); }},
    {"Music/gamewin_2", false, [] { return jingle({{0, 60}, {1, 64}, {2, 67}, {3, 72}, {4, 76}}, 0.13, {60, 64, 67, 72, 76}, 5, 1.6, false); }},
    {"Music/gamewin_3", false, [] { return jingle({{0, 60}, {1, 64}, {2, 67}, {3, 72}, {3.5, 71}, {4, 72}, {5, 76}, {6, 79}}, 0.12, {60, 64, 67, 72, 76, 79}, 7, 1.95, true); }},
    {"Music/loading_screen", false, [] {
        // The overlay sweeps in: a whoosh and a soft two-note tone.
        Track t(1.0, false);
        Rng rng(19);
        Biquad bp(B::BandPass, 900, 2);
        int i = 0;
        t.mix(noise(0.6, {0.001, 0, 1, 0.3}, rng, [&](float x) {
            if (++i % 64 == 0) bp.tune(900 + 2000 * std::sin(std::numbers::pi * i / (0.6 * kRate)), 2);
            return bp(x); }), 0, 1.5f);
        t.mix(modes(midiHz(76), {{1, 1, 0.3}, {3.93, 0.3, 0.08}}, 0.5), 0.3, 0.5f);
        t.mix(modes(midiHz(83), {{1, 1, 0.3}, {3.93, 0.3, 0.08}}, 0.5), 0.45, 0.5f);
        return finish(std::move(t)); }},

    // Music: the menus' and maps' tune and one per restaurant, each in its own tempo, metre and scale: C lydian
    // marimba; G major country picking; a D minor tarantella in 6/8 on accordion; an A minor pentatonic chip
    // tune; an E mixolydian shuffle on brass; an F major waltz with trumpets; a koto in the E in-scale; an erhu
    // over woodblocks in D pentatonic.
    {"Music/myMusic/R0_music_Menus", true, [] { return music({100, 4, 2, 60, {0, 2, 4, 6, 7, 9, 11}, {0, 3, 1, 4}, MusicLoop::Lead::Marimba, 0.5,
        "x.......", "....x...", "..x...x.", "", 1}); }},
    {"Music/myMusic/R1_music_FriedChicken", true, [] { return music({120, 4, 2, 55, {0, 2, 4, 5, 7, 9, 11}, {0, 3, 4, 0}, MusicLoop::Lead::Pluck, 0.6,
        "x...x...", "..x...x.", "xxxxxxxx", "", 2}); }},
    {"Music/myMusic/R2_music_pizza", true, [] { return music({132, 2, 3, 62, {0, 2, 3, 5, 7, 8, 11}, {0, 4, 0, 4, 3, 0, 4, 0}, MusicLoop::Lead::Accordion, 0.7,
        "x..x..", "", "..x..x", "", 3}); }},
    {"Music/myMusic/R3_music_FastFood", true, [] { return music({140, 4, 2, 57, {0, 3, 5, 7, 10}, {0, 0, 3, 4}, MusicLoop::Lead::SquareLead, 0.55,
        "x..x.x..", "..x...x.", "x.x.x.x.", "", 4}); }},
    {"Music/myMusic/R4_music_Grill", true, [] { return music({92, 4, 3, 52, {0, 2, 4, 5, 7, 9, 10}, {0, 3, 0, 4}, MusicLoop::Lead::Brass, 0.45,
        "x.....x.....", "...x.....x..", "x.xx.xx.xx.x", "", 5}); }},
    {"Music/myMusic/R5_music_mexican", true, [] { return music({150, 3, 2, 53, {0, 2, 4, 5, 7, 9, 11}, {0, 4, 4, 0, 3, 0, 4, 0}, MusicLoop::Lead::Brass, 0.6,
        "x.....", "..x.x.", "", "x.x.x.", 6}); }},
    {"Music/myMusic/R6_music_japanese", true, [] { return music({80, 4, 2, 64, {0, 1, 5, 7, 8}, {0, 3, 0, 4}, MusicLoop::Lead::Koto, 0.35,
        "", "", "", "x.......x...x...", 7}); }},
    {"Music/myMusic/R7_music_chinese", true, [] { return music({108, 4, 2, 62, {0, 2, 4, 7, 9}, {0, 4, 3, 0}, MusicLoop::Lead::Erhu, 0.45,
        "x.......", "", "", "x.x.x.xx", 8}); }},
};
// clang-format on

}  // namespace

const ClipRecipes::Recipe* ClipRecipes::find(std::string_view path) {
    for (const Recipe& r : kRecipes)
        if (r.path == path) return &r;
    return nullptr;
}

const std::vector<ClipRecipes::Recipe>& ClipRecipes::all() { return kRecipes; }

}  // namespace synth
