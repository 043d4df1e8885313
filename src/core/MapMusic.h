// The world map's music sources, which the settings' music slider turns too.
#pragma once

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// The world map's controller derives from it and plugs itself in when it is activated.
class MapMusic : public eng::Component {
public:
    // The map last activated; absent once it is gone.
    static inline eng::Ref<MapMusic> plugged;

    // The map's music and a second ambience source; the music slider sets both.
    eng::Ref<eng::AudioSource> audioMap;
    eng::Ref<eng::AudioSource> audioWave;
};
