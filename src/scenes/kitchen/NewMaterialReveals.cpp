// The reveal class of each restaurant, by number.
#include "scenes/kitchen/NewMaterialReveals.h"

#include "engine/GameObject.h"
#include "hud/AnimationNewMaterial.h"
#include "hud/AnimationNewMaterial1.h"
#include "hud/AnimationNewMaterial3.h"
#include "hud/AnimationNewMaterial4.h"
#include "hud/AnimationNewMaterial5.h"
#include "hud/AnimationNewMaterial6.h"
#include "hud/AnimationNewMaterial7.h"

namespace scenes {

// Picks one reveal component class by restaurant number, 1 to 7, and adds it to the button, which
// must not be null; another number adds nothing.
void addNewMaterialReveal(eng::GameObject* button, int restaurant) {
    switch (restaurant) {
    case 1: button->addComponent<AnimationNewMaterial>(); break;
    // Class suffixes match the restaurant number only from 3 up: restaurant 1's class has none and
    // restaurant 2's ends in 1.
    case 2: button->addComponent<AnimationNewMaterial1>(); break;
    case 3: button->addComponent<AnimationNewMaterial3>(); break;
    case 4: button->addComponent<AnimationNewMaterial4>(); break;
    case 5: button->addComponent<AnimationNewMaterial5>(); break;
    case 6: button->addComponent<AnimationNewMaterial6>(); break;
    case 7: button->addComponent<AnimationNewMaterial7>(); break;
    default: break;
    }
}

}  // namespace scenes
