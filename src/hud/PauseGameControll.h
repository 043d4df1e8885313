// The pause popup: continue the level, restart it at once without spending a life, leave it through the
// in-level life popup, or go to the main menu.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Text.h"

class PauseGameControll : public eng::Behaviour<PauseGameControll> {
public:
    eng::Ref<eng::Text> titleLevel;       // "Level " and the number
    eng::Ref<eng::GameObject> lostHeart;  // the in-level life popup

    void ContinusGame();
    void ResetGame();
    void ClickBackMap();
    void BackWorldMap();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override {
        r(titleLevel);
        r(lostHeart);
    }

protected:
    // Grows in on real time (the level is frozen), pauses the music and shows the level number.
    void onEnable() override;
};
