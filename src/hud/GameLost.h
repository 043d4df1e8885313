// The lost screen: a life spent and the loss counted when it opens, why the level failed, Replay or the map.
#pragma once

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Text.h"
#include "level/GoalRules.h"

class GameLost : public eng::Behaviour<GameLost> {
public:
    // A goal rule was broken in this level; the screen then shows its broken-rule panel (kept by the level).
    static inline bool& errorPlay = GoalRules::errorPlay;
    // The lost screen last activated.
    static inline eng::Ref<GameLost> intance;

    eng::Ref<eng::Text> txtConis;     // the level's coins
    eng::Ref<eng::Text> txtBarCoins;  // the top bar's goal text
    eng::Ref<eng::Image> LoadBar;     // the goal counter toward STAR1
    eng::Ref<eng::GameObject> heart;  // the life that flies away
    eng::Ref<eng::GameObject> typeError;       // the rule row
    eng::Ref<eng::Image> iconTypeError;        // the rule's icon
    eng::Ref<eng::GameObject> isError;         // the rule was broken
    eng::Ref<eng::GameObject> notErro;         // the rule was kept
    eng::Ref<eng::GameObject> error;           // the counter fell short
    eng::Ref<eng::Image> iconTypeLv;           // the counter's icon
    eng::Ref<eng::GameObject> imageTryAgain;   // pulses as the screen opens
    eng::Ref<eng::AudioSource> audio;          // the screen's own sound
    eng::Ref<eng::GameObject> buyHeart;        // the in-level life popup, for a replay with no life left

    // The same level again at once; with no life left the life popup opens instead.
    void Replay();
    // What Replay does once a life is there: playing again, the level's rows and its kitchen at once, time
    // running and no broken rule. The life popup's restore runs it when no lost screen was shown.
    static void replayLevel();
    // The world map behind the loading overlay.
    void BackMap();
    void heartAnimation();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    void showFailure();
    bool refused_ = false;  // opened over a won level, so it closed at once
};
