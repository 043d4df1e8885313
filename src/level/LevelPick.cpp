// Loading a picked level's rows and its restaurant's shared counts.
#include "level/LevelPick.h"

#include <array>

#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "core/RestaurantProfile.h"
#include "core/SettingsStoreX.h"
#include "map/LoadData.h"

int LevelPick::prepare(int level, LevelQueries& queries) {
    const RestaurantProfile* profile = RestaurantProfile::forLevel(level);
    if (!profile) return -1;
    loadRows(level, queries);
    loadRestaurantCounts(level);
    return profile->gameplayScene;
}

int LevelPick::prepare(int level) { return prepare(level, queries()); }

int LevelPick::reload() { return prepare(GameSetting::Num_Levels); }

LevelQueries& LevelPick::queries() { return LoadData::instance ? *LoadData::instance : LevelQueries::shared(); }

void LevelPick::loadRows(int level, LevelQueries& queries) {
    GameSetting::Num_Levels = level;
    queries.LoadInfoGameplay(level);
    queries.LoadTimeCharacterRandom(level);
    queries.LoadFood(level);
}

bool LevelPick::loadRestaurantCounts(int level) {
    const RestaurantProfile* profile = RestaurantProfile::forLevel(level);
    if (!profile) return false;
    using S = GameSetting;
    const std::array<int*, 4> counts{&S::Round_Pan_Num, &S::Dish_Bugger_Num, &S::Square_Pan_Num, &S::Dish_Hotdog_Num};
    for (std::size_t i = 0; i < counts.size(); ++i) *counts[i] = SettingsStoreX::GetInt(profile->countKeys[i], 1);
    S::CokeUp = SettingsStoreX::GetInt(profile->drinkKey, 1);
    return true;
}
