// The restaurant-1 kitchen tutorial: its process-wide state, its mode, its step panels and its ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "hud/TutorialSteps.h"
#include "level/TutorialState.h"

class TutorialController : public eng::Behaviour<TutorialController, TutorialSteps>, public TutorialState<1> {
public:
    static constexpr int kPanels = 26;

    static inline eng::Ref<TutorialController> instance;
    // CurrentStep and isTutorial are restaurant 1's TutorialState.

    eng::Ref<eng::GameObject> handB5;                 // points at the first served customer's coin pile
    eng::Ref<eng::GameObject> btnPanT1, btnDish1, Coke;  // the level's first round pan, first burger plate, drinks

    // The tutorial of this level while it runs, or nullptr (none runs, or its scene is gone).
    static TutorialController* running() { return isTutorial ? instance.get() : nullptr; }
    // The info panels: the level that shows one, its step (and panel) and the key its close control stores.
    struct Info {
        int level;
        int step;
        const char* key;
    };
    static const std::vector<Info>& infoPanels();
    // The info panel of a level (3 to 13 and 15); step -1 for the other levels.
    static Info infoOf(int level);

    void SetStep(int step) override;
    eng::GameObject* coinHand() const override { return handB5.get(); }
    // Ends the day-1 tutorial for good (as FinishTutorial("TutorialDay1")).
    void FinishTutorialDay1();
    // Ends the running tutorial for good, storing the key `style`.
    void FinishTutorial(std::string_view style) override;

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void start() override;
    void onDestroy() override;

private:
    // The panel objects that stand in for the level's own pan, plate and glass sit over them.
    void placeOverLevel();
};
