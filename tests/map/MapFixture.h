// The world-map test fixture: the real scenes and level database, fresh map statics, and short look-ups.
#pragma once

#include <string>

#include "core/AdsC.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "map/DragSelectLevel.h"
#include "map/HeartControl.h"
#include "map/LevelScreen.h"
#include "map/LoadData.h"
#include "map/TopBarMap.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "scenes/SceneTable.h"
#include "support/Harness.h"
#include "support/TutorialKeys.h"

namespace test {

class MapFixture : public Harness {
protected:
    MapFixture() {
        scenes::registerScenes(engine());
        plat::Log::setQuiet(true);
        LoadData::instance = nullptr;
        LoadData::fromUgrade = false;
        LevelScreen::numberStar = 0;
        HeartControl::isHeartAnimation = false;
        TopBarMap::notificationHeart = false;
        AdsC::DateOfExit.clear();
        GameConstan::whenNoheart = false;
        GameConstan::LevelUnlockWhenNoHeart = 0;
        GameConstan::watchAds = GameConstan::ClosePopupEarn1GemVideo = false;
        GameSetting::unlock_aLl_level = false;
        GameSetting::Num_Levels = 0;
        engine().time().timeScale = 1;
        // The map tutorial has its own tests; here the map is a returning player's.
        storeMapTutorialsDone(store());
    }
    ~MapFixture() override { plat::Log::setQuiet(false); }

    plat::SettingsStore& store() { return plat::SettingsStore::current(); }
    // Opens world map 1 (build index 2) or 2 (11) and runs its first frame.
    void openMap(int map) {
        loadScene(map == 1 ? 2 : 11);
        frames(1);
    }
    DragSelectLevel* button(int level) const {
        LoadData* list = LoadData::list.get();
        if (!list || level < 1 || level > static_cast<int>(list->Drag_Level.size())) return nullptr;
        return list->Drag_Level[static_cast<std::size_t>(level - 1)].get();
    }
    TopBarMap* bar() const { return TopBarMap::instance.get(); }
    bool shown(std::string_view path) const { return find(path) != nullptr; }
    std::string scene() { return engine().activeSceneName(); }
};

}  // namespace test
