// The level reload.
#include "hud/LevelReload.h"

#include "core/LevelQueries.h"
#include "core/RestaurantProfile.h"
#include "engine/Engine.h"
#include "level/LevelPick.h"
#include "map/LoadData.h"

int LevelReload::gameplayScene(int level) {
    const RestaurantProfile* p = RestaurantProfile::forLevel(level);
    return p ? p->gameplayScene : 0;
}

void LevelReload::reload(int level) {
    LevelPick::loadRows(level, LoadData::instance ? *LoadData::instance : LevelQueries::shared());
    if (const int scene = gameplayScene(level)) eng::Engine::get().scenes().load(scene);
}
