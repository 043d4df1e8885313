// The upgrade scenes' controller: marks that an upgrade scene ran, and its back button to the world map.
#pragma once

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class UpgradeManage : public eng::Behaviour<UpgradeManage> {
public:
    // Set when the scene first runs so that the map reopens the level popup of the selected level; the map
    // reads and clears it as `LoadData::fromUgrade`.
    static inline bool fromUgrade = false;

    // The scene's music.
    eng::Ref<eng::AudioSource> audio;

    // Back to the world map of the level being played, behind the loading overlay.
    void BackMap();
    void loadingDay(eng::GameObject* parent, int timeAnimation, int nextScene);

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override { r(audio); }

protected:
    void start() override;
};
