// The world map's level list: button looks and stars at the map start, the new-level sparkle, the return from an
// upgrade scene, the scroll to the player's progress and the routes to the upgrade scenes. It also publishes the
// level queries, which outlive the map.
#pragma once

#include <optional>
#include <vector>

#include "core/LevelQueries.h"
#include "core/UpgradeManage.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class DragSelectLevel;

class LoadData : public eng::Behaviour<LoadData> {
public:
    // Set when a map's level list first runs; it answers for the rest of the process (kept in core).
    static inline LevelQueries*& instance = LevelQueries::published;
    // The list of the map that started last; absent once that map is gone.
    static inline eng::Ref<LoadData> list;
    // Set by the upgrade scene so that the map reopens the level popup of the selected level (kept in core).
    static inline bool& fromUgrade = UpgradeManage::fromUgrade;

    // The level buttons in level order from level 1: position p is level p + 1 (on both maps).
    std::vector<eng::Ref<DragSelectLevel>> Drag_Level;
    // The scrolled map content.
    eng::Ref<eng::GameObject> grid;
    // 1 on world map 1, 2 on world map 2: which scroll table applies.
    int MAP_NR = 1;

    // The level queries this list reads through.
    LevelQueries& database() const { return LevelQueries::shared(); }

    // The map's scroll for "Levels" = levels: the grid's local x, from the map's table; `bx` is the local x of
    // the button of level levels + 1, when the map has one. Nothing when no row applies.
    static std::optional<float> scrollX(int mapNr, int levels, std::optional<float> bx);

    // The level popup's upgrade button: the upgrade scene of the selected level's restaurant.
    void ScreenUpgrade();
    // Map buttons to the upgrade scenes of restaurants 2 to 7.
    void ScreenUpgrade1();
    void ScreenUpgrade3();
    void ScreenUpgrade4();
    void ScreenUpgrade5();
    void ScreenUpgrade6();
    void ScreenUpgrade7();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void start() override;

private:
    DragSelectLevel* buttonAt(int position) const;
    void showNewLevelEffect();
    void setButtonStates();
    void returnFromUpgrade();
    void scroll();
    void openUpgrade(int restaurant);
};
