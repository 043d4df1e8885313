// The two process-wide volumes, and the component of the effect and music volume sliders.
#pragma once

#include "core/SoundVolumes.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Slider.h"

class SettingSoundMusic : public eng::Behaviour<SettingSoundMusic> {
public:
    // 0 to 1; both stay 0 until the sound-effect player first runs, and are never saved (kept in SoundVolumes).
    static inline float& volumSound = SoundVolumes::volumSound;
    static inline float& volumMusic = SoundVolumes::volumMusic;

    // The slider this component belongs to (the music slider keeps its slider here too) and its fill.
    eng::Ref<eng::Slider> sliderSound;
    eng::Ref<eng::Image> fillSlier;

    // Bound to the sliders' value changes.
    void SliderSound();
    void SliderMusic();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override {
        r(sliderSound);
        r(fillSlier);
    }

protected:
    // The fill shows the effect volume under a parent named "SliderSound", else the music volume.
    void start() override;

private:
    void showFill(float value);
};
