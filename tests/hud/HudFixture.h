// The HUD test fixture: the real gameplay scene with the level's templates, stand-in maps and menu to leave to.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "level/LevelFixture.h"

namespace test {

class HudFixture : public LevelFixture {
protected:
    HudFixture();

    // Shown in the scene: the object and all its parents.
    static bool shownNow(const eng::GameObject* o) { return o && o->activeInHierarchy(); }
    template <class T>
    static bool shownNow(const eng::Ref<T>& ref) {
        if constexpr (std::is_same_v<T, eng::GameObject>) return shownNow(ref.get());
        else return ref && shownNow(ref->gameObject());
    }
    static std::string textOf(const eng::Ref<eng::Text>& t) { return t ? t->text : "<none>"; }
    static std::string spriteOf(const eng::Ref<eng::Image>& i) { return i ? i->sprite.path : "<none>"; }
    // The lives in the wallet set to `n`.
    static void setLives(int n);
    static void setGems(int n);
};

}  // namespace test
