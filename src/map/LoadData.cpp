// The world map's level list.
#include "map/LoadData.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>
#include <string>

#include "core/DatabaseFile.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "core/SceneLoading.h"
#include "core/SettingsStoreX.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "level/LevelPick.h"
#include "map/DragSelectLevel.h"
#include "platform/SettingsStore.h"
#include "upgrades/EffectUpgrade.h"

namespace {

// Sets up the world map when its level list starts and routes to the upgrade scenes. start()
// publishes the level queries and this list, then shows the new-level effect, sets the button
// states, handles a return from an upgrade scene and scrolls the content. The buttons get their
// state before one of them may be clicked by code. Progress is read from the stored "Levels"
// value, while the selected level is GameSetting::Num_Levels. The flags openNewLevel and
// fromUgrade are one-shot and are cleared when they are consumed.
plat::SettingsStore& store() { return plat::SettingsStore::current(); }

void clickSound() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
}

// The upgrade scene of each restaurant, 1 to 7.
constexpr std::array<int, 7> kUpgradeScene{
    GameConstan::id_scene_upgrade,   GameConstan::id_scene_upgrade_1, GameConstan::id_scene_upgrade_3,
    GameConstan::id_scene_upgrade_4, GameConstan::id_scene_upgrade_5, GameConstan::id_scene_upgrade_6,
    GameConstan::id_scene_upgrade_7};

// A row of a scroll table: from "Levels" = from on, x, or 1585 - bx (offset 1585) held at `clamp` past 1560.
struct ScrollRow {
    int from;
    float x;
    float offset = 0;  // 0: the fixed x; else x = offset - bx, or x when that is greater than 1560
};

// Rows must run from the highest `from` down, because scrollX() takes the first one that the level
// count reaches. With 100 levels the row from 94 applies: a next button at x 500 gives 1585 - 500
// = 1085, while one at x 0 gives 1585, which is over 1560, so the row's -1100 is used.
constexpr std::array<ScrollRow, 11> kMap1{{{146, -2800},
                                            {133, -2700},
                                            {122, -2100},
                                            {106, -1600},
                                            {94, -1100, 1585},
                                            {84, -500, 1585},
                                            {75, 0, 1585},
                                            {51, 800, 1585},
                                            {41, 1500, 1585},
                                            {21, 2260, 1585},
                                            {10, 2085}}};
// The offsets differ by row here, but the 1560 limit is the same. With 205 levels and the next
// button at x 600 the result is 1985 - 600 = 1385. Below 181 levels no row applies.
constexpr std::array<ScrollRow, 8> kMap2{{{268, -2100},
                                           {253, -1500},
                                           {247, -1100},
                                           {235, -600},
                                           {221, 0},
                                           {207, 600},
                                           {201, 500, 1985},
                                           {181, 1260, 2085}}};

}  // namespace

std::optional<float> LoadData::scrollX(int mapNr, int levels, std::optional<float> bx) {
    auto pick = [&](const auto& table) -> std::optional<float> {
        for (const ScrollRow& row : table) {
            if (levels < row.from) continue;
            if (row.offset == 0) return row.x;
            // A row with an offset needs the next button's x. Without it the search ends with no
            // result rather than falling through to a lower row, and scroll() leaves the content
            // where it is.
            if (!bx) return std::nullopt;
            float x = row.offset - *bx;
            return x > 1560 ? row.x : x;
        }
        return std::nullopt;
    };
    if (mapNr == 1) return pick(kMap1);
    if (mapNr == 2) return pick(kMap2);
    return std::nullopt;
}

DragSelectLevel* LoadData::buttonAt(int position) const {
    // Positions count from 0, so level n is at n - 1. An entry within range can still be an empty
    // Ref, so callers test the result in either case.
    if (position < 0 || position >= static_cast<int>(Drag_Level.size())) return nullptr;
    return Drag_Level[static_cast<std::size_t>(position)].get();
}

void LoadData::start() {
    instance = &LevelQueries::shared();
    list = this;
    showNewLevelEffect();
    setButtonStates();
    returnFromUpgrade();
    scroll();
}

void LoadData::showNewLevelEffect() {
    if (!SettingsStoreX::GetBool("openNewLevel", false)) return;
    // Cleared before the checks below, so an effect that cannot be shown is dropped, not kept for
    // the next map. With "Levels" at 5 the effect goes to position 4, the button of level 5; at 2
    // there is none.
    SettingsStoreX::SetBool("openNewLevel", false);
    int levels = store().getInt("Levels", 0);
    DragSelectLevel* button = buttonAt(levels - 1);
    if (levels == 2 || !button) return;
    if (eng::GameObject* star = EffectUpgrade::showOn(button->gameObject())) star->transform().localScale = {0.8f, 0.8f, 1};
}

void LoadData::setButtonStates() {
    int levels = SettingsStoreX::GetInt("Levels", 1);
    // One connection and one statement for every button, and one save for all the star copies.
    DatabaseFile::run(database().ConnectDB(), "LoadData", [&](SQLite::Database& db) {
        SQLite::Statement q(db, "select * from GamePlay where LEVELS=?");
        for (std::size_t i = 0; i < Drag_Level.size(); ++i) {
            DragSelectLevel* button = Drag_Level[i].get();
            if (!button) continue;
            // SQLite accepts a new binding only on a statement that has been reset, and the
            // previous button's query has already been stepped.
            q.reset();
            // The row is found by the button's own idLevel, while showState() is given the list
            // position plus 1. A button without a row gets no showState() call.
            q.bind(1, button->idLevel);
            while (q.executeStep()) button->showState(static_cast<int>(i) + 1, levels);
        }
    });
    store().save();
}

void LoadData::returnFromUpgrade() {
    if (!fromUgrade) return;
    // Cleared before the click, so a later map start does not reopen the popup.
    fromUgrade = false;
    if (DragSelectLevel* button = buttonAt(GameSetting::Num_Levels - 1)) button->AutoClickLevel();
}

void LoadData::scroll() {
    eng::GameObject* content = grid.get();
    if (!content) return;
    int levels = SettingsStoreX::GetInt("Levels", 1);
    std::optional<float> bx;
    // Passing the count itself as a position picks the button of the level after it: 20 levels
    // give position 20, level 21. Past the last button bx stays empty, and only rows with a fixed
    // x can scroll the map.
    if (DragSelectLevel* next = buttonAt(levels)) bx = next->transform().localPosition.x;
    if (std::optional<float> x = scrollX(MAP_NR, levels, bx))
        content->transform().localPosition = {*x, content->transform().localPosition.y, 0};
}

void LoadData::openUpgrade(int restaurant) {
    // The range test guards the scene table, whose index is the restaurant minus 1. Another number
    // opens nothing, but the click still sounds.
    if (restaurant >= 1 && restaurant <= RestaurantProfile::count)
        SceneLoading::loadingDay(*this, gameObject()->root(), GameConstan::time_run_animation_loading,
                                 kUpgradeScene[static_cast<std::size_t>(restaurant - 1)]);
    clickSound();
}

void LoadData::ScreenUpgrade() { openUpgrade(RestaurantProfile::restaurantOf(GameSetting::Num_Levels)); }
// The suffix 1 stands for restaurant 2; from 3 to 7 the suffix and the restaurant agree.
void LoadData::ScreenUpgrade1() { openUpgrade(2); }
void LoadData::ScreenUpgrade3() { openUpgrade(3); }
void LoadData::ScreenUpgrade4() { openUpgrade(4); }
void LoadData::ScreenUpgrade5() { openUpgrade(5); }
void LoadData::ScreenUpgrade6() { openUpgrade(6); }
void LoadData::ScreenUpgrade7() { openUpgrade(7); }

bool LoadData::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<LoadData> table{
        {"ScreenUpgrade", &LoadData::ScreenUpgrade},   {"ScreenUpgrade1", &LoadData::ScreenUpgrade1},
        {"ScreenUpgrade3", &LoadData::ScreenUpgrade3}, {"ScreenUpgrade4", &LoadData::ScreenUpgrade4},
        {"ScreenUpgrade5", &LoadData::ScreenUpgrade5}, {"ScreenUpgrade6", &LoadData::ScreenUpgrade6},
        {"ScreenUpgrade7", &LoadData::ScreenUpgrade7}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void LoadData::remapRefs(eng::RefRemap& r) {
    r(Drag_Level);
    r(grid);
}
