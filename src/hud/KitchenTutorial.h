// The kitchen tutorial of one of restaurants 2 to 7: its own process-wide state and its step panels.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

// Each restaurant's class derives from it with itself as Self, so each keeps statics of its own.
template <class Self>
class KitchenTutorial : public eng::Behaviour<Self> {
public:
    static inline eng::Ref<Self> instance;
    static inline int CurrentStep = 0;
    static inline bool isTutorial = false;

    std::vector<eng::Ref<eng::GameObject>> Tutorial;  // panel i belongs to step i

    void SetStep(int step) {
        CurrentStep = step;
        const std::size_t n = static_cast<std::size_t>(step);
        for (std::size_t i = 0; i < Tutorial.size(); ++i)
            if (eng::GameObject* panel = Tutorial[i].get()) panel->setActive(step >= 0 && i == n);
    }

    bool call(std::string_view method, const eng::Arg& arg = {}) override {
        static const eng::MethodTable<KitchenTutorial> table{{"SetStep", &KitchenTutorial::SetStep}};
        return table.call(*this, method, arg) || eng::Behaviour<Self>::call(method, arg);
    }
    void remapRefs(eng::RefRemap& r) override { r(Tutorial); }

protected:
    void onEnable() override { instance = static_cast<Self*>(this); }
};
