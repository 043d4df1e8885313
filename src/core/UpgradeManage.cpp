// The upgrade scenes' controller.
#include "core/UpgradeManage.h"

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SceneLoading.h"
#include "core/SettingSoundMusic.h"
#include "core/SoundManager.h"
#include "engine/MethodTable.h"

void UpgradeManage::start() {
    // The map reopens the level popup of the level being played when it comes back from here.
    fromUgrade = true;
    // The level is taken once, here: SliderMusic doesn't push later changes to this source.
    if (eng::AudioSource* music = audio.get()) music->setVolume(SettingSoundMusic::volumMusic);
}

// The overlay goes under the topmost object of this component's hierarchy. Level 160 still returns
// to the first map and level 161 to the second. The click plays on the sound player, which is kept
// across scene loads, so leaving the scene doesn't destroy its source.
void UpgradeManage::BackMap() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    loadingDay(gameObject()->root(), GameConstan::time_run_animation_loading,
               GameSetting::Num_Levels <= 160 ? GameConstan::id_scene_map : GameConstan::id_scene_map2);
}

// Passes this component as the caller, so the load sequence belongs to it and ends if it is
// destroyed first.
void UpgradeManage::loadingDay(eng::GameObject* parent, int timeAnimation, int nextScene) {
    SceneLoading::loadingDay(*this, parent, timeAnimation, nextScene);
}

bool UpgradeManage::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<UpgradeManage> table{{"BackMap", &UpgradeManage::BackMap}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
