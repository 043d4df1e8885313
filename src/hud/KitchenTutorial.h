// The kitchen tutorial of one of restaurants 2 to 7: its own process-wide state and its step panels.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "platform/SettingsStore.h"

// Each restaurant's class derives from it with itself as Self, so each keeps statics of its own.
template <class Self>
class KitchenTutorial : public eng::Behaviour<Self> {
public:
    static inline eng::Ref<Self> instance;
    static inline int CurrentStep = 0;
    static inline bool isTutorial = false;

    std::vector<eng::Ref<eng::GameObject>> Tutorial;  // panel i belongs to step i
    eng::Ref<eng::GameObject> btnDish1, btnDish2;      // the kitchen's first burrito and taco plates

    void SetStep(int step) {
        CurrentStep = step;
        const std::size_t n = static_cast<std::size_t>(step);
        for (std::size_t i = 0; i < Tutorial.size(); ++i)
            if (eng::GameObject* panel = Tutorial[i].get()) panel->setActive(step >= 0 && i == n);
    }

    // Ends the tutorial for good: it stops, hides, and the day's key `style` is stored.
    void FinishTutorial(std::string_view style) {
        isTutorial = false;
        this->gameObject()->setActive(false);
        plat::SettingsStore::current().setInt(style, 1);
    }

    bool call(std::string_view method, const eng::Arg& arg = {}) override {
        static const eng::MethodTable<KitchenTutorial> table{{"SetStep", &KitchenTutorial::SetStep}};
        return table.call(*this, method, arg) || eng::Behaviour<Self>::call(method, arg);
    }
    void remapRefs(eng::RefRemap& r) override {
        r(Tutorial);
        r(btnDish1);
        r(btnDish2);
    }

protected:
    void onEnable() override { instance = static_cast<Self*>(this); }
};
