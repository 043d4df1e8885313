// The close control of a restaurant-1 tutorial info panel: it ends the tutorial with its panel's key.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

class TutorialOff : public eng::Behaviour<TutorialOff> {
public:
    int step = 0;           // picks a fixed key for 12 to 18
    std::string styleStep;  // the key for any other step; then the key last used

    // The key `step` stands for: fixed for 12 to 18, else `fallback`.
    static std::string keyFor(int step, std::string_view fallback);
    void OffTutorial();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
};
