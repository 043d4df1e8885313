// The level reload.
#include "hud/LevelReload.h"

#include "core/RestaurantProfile.h"
#include "engine/Engine.h"
#include "level/GameManage.h"
#include "level/LevelPick.h"

// A level without a profile gives 0, which stands for no scene.
int LevelReload::gameplayScene(int level) {
    const RestaurantProfile* p = RestaurantProfile::forLevel(level);
    return p ? p->gameplayScene : 0;
}

void LevelReload::reload(int level) {
    const int kitchen = LevelPick::prepare(level);
    // Leaving before standDown() matters: when no kitchen is found, the current level simply plays
    // on.
    if (kitchen <= 0) return;
    if (GameManage* old = GameManage::current()) old->standDown();
    eng::Engine::get().scenes().load(kitchen);
}
