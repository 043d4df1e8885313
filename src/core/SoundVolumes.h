// The two process-wide volumes, which the volume sliders set and the music and sound players read.
#pragma once

// The sliders name them as their own (`SettingSoundMusic::volumSound`, `SettingSoundMusic::volumMusic`).
struct SoundVolumes {
    static inline float volumSound = 0;
    static inline float volumMusic = 0;
};
