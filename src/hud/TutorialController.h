// The restaurant-1 kitchen tutorial: its process-wide state, its mode, its step panels and its ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class TutorialController : public eng::Behaviour<TutorialController> {
public:
    static constexpr int kPanels = 26;

    static inline eng::Ref<TutorialController> instance;
    static inline int CurrentStep = 0;
    static inline bool isTutorial = false;

    std::vector<eng::Ref<eng::GameObject>> Tutorial;  // panel i belongs to step i
    eng::Ref<eng::GameObject> handB5;                 // points at the first served customer's coin pile
    eng::Ref<eng::GameObject> btnPanT1, btnDish1, Coke;  // the level's first round pan, first burger plate, drinks

    // The tutorial of this level while it runs, or nullptr (none runs, or its scene is gone).
    static TutorialController* running() { return isTutorial ? instance.get() : nullptr; }
    // True when the settings store holds no entry under the key: that tutorial is still to be shown.
    static bool HasTutorial(std::string_view key);
    // The info panels: the level that shows one, its step (and panel) and the key its close control stores.
    struct Info {
        int level;
        int step;
        const char* key;
    };
    static const std::vector<Info>& infoPanels();
    // The info panel of a level (3 to 13 and 15); step -1 for the other levels.
    static Info infoOf(int level);

    void SetStep(int step);
    // Shows panel `number` and hides every other panel.
    void ActiveTutorial(int number);
    // Ends the day-1 tutorial for good.
    void FinishTutorialDay1();
    // Ends the running tutorial for good, storing the key `style`.
    void FinishTutorial(std::string style);

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void start() override;
    void onDestroy() override;

private:
    // The panel objects that stand in for the level's own pan, plate and glass sit over them.
    void placeOverLevel();
    eng::GameObject* panel(int number) const;
    eng::GameObject* panelChild(int number, std::string_view path) const;
    void end(std::string_view key);
};
