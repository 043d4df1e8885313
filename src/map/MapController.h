// The world map's scene controller: the game state, the claimable-mission count, the map music, the map tutorial
// and the coming-soon popup.
//
// Each world map holds one, with two looping AudioSources set as `audioMap` and `audioWave`.
#pragma once

#include "core/MapMusic.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class MapController : public eng::Behaviour<MapController, MapMusic> {
public:
    // Published when a world map is activated and never cleared; absent once that map is gone.
    static inline eng::Ref<MapController> instance;

    eng::Ref<eng::Text> textMission;
    // The level popup.
    eng::Ref<eng::GameObject> levelScreen;

    // A button whose only action is the click sound.
    void showTryOutNewGame();
    // Opens the coming-soon popup over the map.
    void callComingSoon();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void start() override;
};
