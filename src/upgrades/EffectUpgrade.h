// The star effect shown on a bought upgrade, an opened boost or a new level button: it removes itself in 1.2 s.
#pragma once

#include <string_view>

#include "engine/Component.h"

namespace eng {
class GameObject;
}

class EffectUpgrade : public eng::Behaviour<EffectUpgrade> {
public:
    static constexpr std::string_view templatePath = "Prefab/starUpgrade";
    static constexpr float lifeTime = 1.2f;
    // Its sound, and the one an upgrade to the top level plays instead.
    static constexpr std::string_view sound = "Music/upgrade_sound";
    static constexpr std::string_view soundTopLevel = "Music/upgrade_sound_growing";

    // A star effect from the template as a child of `parent`, centred on it at scale 1, its sound at the effect
    // volume; nullptr (logged) when the template is missing.
    static eng::GameObject* showOn(eng::GameObject* parent);

protected:
    void start() override;
};
