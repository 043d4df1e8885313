// Loading a picked level's rows and its restaurant's shared counts.
#include "level/LevelPick.h"

#include <array>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "core/RestaurantProfile.h"
#include "platform/SettingsStore.h"

namespace {
// Fills the shared GameSetting fields from two sources: the level database for the level's rows
// and the settings store for the restaurant's counts. The prepare overloads and reload all end in
// the two-argument prepare, which runs both loads. Boost unlocks and cook times are separate steps
// that prepare does not run, so a caller that needs them must call them itself.
plat::SettingsStore& store() { return plat::SettingsStore::current(); }
}  // namespace

int LevelPick::prepare(int level, LevelQueries& queries) {
    const RestaurantProfile* profile = RestaurantProfile::forLevel(level);
    // Checked before anything is written, so a bad level leaves Num_Levels and the loaded rows as
    // they were.
    if (!profile) return -1;
    loadRows(level, queries);
    loadRestaurantCounts(level);
    return profile->gameplayScene;
}

int LevelPick::prepare(int level) { return prepare(level, queries()); }

int LevelPick::reload() { return prepare(GameSetting::Num_Levels); }

LevelQueries& LevelPick::queries() {
    return LevelQueries::published ? *LevelQueries::published : LevelQueries::shared();
}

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
    // The order must match the profile's countKeys, since the loop below pairs the two by index.
    const std::array<int*, 4> counts{&S::Round_Pan_Num, &S::Dish_Bugger_Num, &S::Square_Pan_Num, &S::Dish_Hotdog_Num};
    // An absent key stores 1, so that a restaurant never starts with the counts another left in the fields.
    auto countOf = [](std::string_view key) {
        plat::SettingsStore& store = plat::SettingsStore::current();
        if (!store.hasKey(key)) store.setInt(key, 1);
        return store.getInt(key, 1);
    };
    for (std::size_t i = 0; i < counts.size(); ++i) *counts[i] = countOf(profile->countKeys[i]);
    S::CokeUp = countOf(profile->drinkKey);
    return true;
}

void LevelPick::storeBoostUnlock(int level) {
    if (level == GameConstan::levelOpenBoost1) store().setInt("startBoost1", 1);
    if (level == GameConstan::levelOpenBoost2) store().setInt("startBoost2", 1);
    if (level == GameConstan::levelOpenBoost3) store().setInt("startBoost3", 1);
}

void LevelPick::seedCookTimes() {
    // A stored 0 counts as absent. When a time is already stored, neither the store nor the
    // GameSetting field is touched.
    if (store().getInt("TimeHotdog", 0) == 0) {
        GameSetting::TimeHotdog = queries().TimerCook(2, 1);
        store().setInt("TimeHotdog", GameSetting::TimeHotdog);
    }
    if (store().getInt("TimeBurger", 0) == 0) {
        GameSetting::TimeBurger = queries().TimerCook(1, 1);
        store().setInt("TimeBurger", GameSetting::TimeBurger);
    }
}
