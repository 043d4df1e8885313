// The level popup: level number, goal, best stars, the restaurant's panel and its pan, plate and drink counts,
// the upgrade button, and Play, which opens the restaurant's kitchen behind the loading overlay.
#pragma once

#include <array>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Text.h"

class LevelScreen : public eng::Behaviour<LevelScreen> {
public:
    // The popup last opened.
    static inline eng::Ref<LevelScreen> instance;
    // The best stars (0 to 3) to show; the level button sets it before it opens the popup.
    static inline int numberStar = 0;

    eng::Ref<eng::Text> txtLevel;   // "LEVEL n"
    eng::Ref<eng::Text> levelText;  // "Level n"
    eng::Ref<eng::Text> goldText;   // the target
    eng::Ref<eng::Image> imgConis;  // what the goal counts
    eng::Ref<eng::Text> finish;     // customers or seconds
    eng::Ref<eng::Image> imgFinish;
    eng::Ref<eng::Image> imgIcon;  // the goal rule
    eng::Ref<eng::Image> imgPlus;
    std::array<eng::Ref<eng::Image>, 3> star;
    // The backdrop behind the popup, enabled while it is open.
    eng::Ref<eng::Image> blue;
    eng::Ref<eng::GameObject> buttonUpgrade;
    eng::Ref<eng::GameObject> lockUpgrade;
    // Map objects hidden when Play starts a level.
    std::array<eng::Ref<eng::GameObject>, 3> wave;
    // The panels of restaurants 1 to 7 (R1_Prefab to R7_Prefab); one is shown.
    std::array<eng::Ref<eng::GameObject>, 7> R_Prefab;
    eng::Ref<eng::GameObject> bgLvlSelect;
    eng::Ref<eng::AudioSource> audio;
    eng::Ref<eng::GameObject> highScores;
    eng::Ref<eng::GameObject> btnFacebook;
    eng::Ref<eng::GameObject> _FBFunctions;

    // Goal icons and limit for a goal type (1 to 15); cells the type does not name keep what they show.
    void showGoal(int goalType);

    void Play();
    void Closed();
    void LoginFBFunctions();
    void afterLoading();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void awake() override;
    void onEnable() override;
    void start() override;

private:
    void slideIn();
    // The panel, picture and counts of the level's restaurant.
    void showRestaurant(int level);
    eng::Sequence fillStar(int k);
    // Shows a map tutorial step 0.8 s after the popup opened.
    eng::Sequence showMapStep(int step);
};
