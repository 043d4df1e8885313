// The tutorial hand's press: at step 5 it collects the fourth pile and goes to step 6.
#include "level/HandPointer.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "level/CoinsEffect.h"
#include "level/GameManage.h"
#include "level/TutorialState.h"

// Finds the level's GameManage by tag and hands the press, as a world position, to the pile's
// CoinsEffect; a missing or inactive pile leaves the step at 5, so a later press can still
// succeed.
void HandPointer::onPointerDown(const eng::PointerEvent& e) {
    if (TutorialState<1>::CurrentStep != 5) return;
    GameManage* m = nullptr;
    if (auto* o = eng::Engine::get().findWithTag("GameController")) m = o->getComponent<GameManage>();
    if (!m || m->coins.size() < 4) return;
    eng::GameObject* pile = m->coins[3].get();
    if (!pile || !pile->activeInHierarchy()) return;
    if (auto* coins = pile->getComponent<CoinsEffect>()) {
        eng::Vec3 world = eng::Camera::mainView().screenToWorld({e.position.x, e.position.y, 0});
        // The click position is flattened onto the z = 0 plane.
        world.z = 0;
        coins->ClickCoin(world);
    }
    if (LevelTutorial* tutorial = TutorialState<1>::plugged.get()) tutorial->SetStep(6);
}
