// The world map's scene controller, as far as the sound goes: it publishes itself and plays the map music.
//
// Each world map holds one, with two looping AudioSources set as `audioMap` and `audioWave`.
#pragma once

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class MapController : public eng::Behaviour<MapController> {
public:
    // Published when a world map is activated and never cleared; absent once that map is gone.
    static inline eng::Ref<MapController> instance;

    // The map's music and a second ambience source; the music slider sets both.
    eng::Ref<eng::AudioSource> audioMap;
    eng::Ref<eng::AudioSource> audioWave;

    void remapRefs(eng::RefRemap& r) override {
        r(audioMap);
        r(audioWave);
    }

protected:
    void onEnable() override { instance = this; }
    // The map music at the music volume.
    void start() override;
};
