// The level reload.
#include "hud/LevelReload.h"

#include "core/RestaurantProfile.h"
#include "engine/Engine.h"
#include "level/LevelPick.h"

// Finds a level's gameplay scene through its restaurant profile and reloads levels; a result of 0
// means there is nothing to load.
int LevelReload::gameplayScene(int level) {
    const RestaurantProfile* p = RestaurantProfile::forLevel(level);
    return p ? p->gameplayScene : 0;
}

void LevelReload::reload(int level) {
    if (const int kitchen = LevelPick::prepare(level); kitchen > 0) eng::Engine::get().scenes().load(kitchen);
}
