// The world map's guided first uses: the first two levels, the upgrade button at level 5, each boost slot's
// first opening and the first lost life, one step panel at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "map/MapTutorialSteps.h"

class TutorialMap : public eng::Behaviour<TutorialMap, MapTutorialSteps> {
public:
    static inline eng::Ref<TutorialMap> instance;
    // currentStep and isTutorialMap are the MapTutorialSteps'.

    // The step panels 0 to 9.
    std::vector<eng::Ref<eng::GameObject>> Tutorial;

    void SetStep(int step) override;
    void ActiveStep(int number);
    // Selects a boost in the level popup: 1 never-burn, 2 double profit, 3 half cooking time.
    void TutorialBoost(int typeBoost);
    // Stores the key and ends the tutorial for this map visit.
    void FinishTutorial(const std::string& style);
    // Stores the key; the tutorial stays for the steps still to come.
    void FinishTutorialBoost(const std::string& style);
    // The level popup's Play, and the upgrade scene of the selected level's restaurant.
    void ClickPlay();
    void ScreenUpgrade();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override {
        instance = this;
        plugged = this;
    }
    void endLevelStep(int step) override;
    void start() override;
};
