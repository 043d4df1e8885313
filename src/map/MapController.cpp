// The world map's scene controller.
#include "map/MapController.h"

#include "core/BackgroudMusic.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SettingSoundMusic.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "platform/SettingsStore.h"

void MapController::onEnable() {
    GameSetting::_gameState = GameState::isPlaying;
    if (eng::Text* t = textMission.get()) t->setText(GameConstan::getNumberMission());
    instance = this;
    plugged = this;
}

void MapController::start() {
    if (eng::AudioSource* music = audioMap.get()) {
        music->setClip(eng::Engine::get().resources().clip(BackgroudMusic::kMenuTrack));
        music->play();
        music->setVolume(SettingSoundMusic::volumMusic);
    }
    plat::SettingsStore& store = plat::SettingsStore::current();
    if (store.hasKey("TutorialSubHeart") && store.hasKey("TutorialBoost3")) return;
    eng::GameObject* tutorial = eng::Engine::get().resources().instantiate("Prefab/Tutorial/TutorialMap", gameObject());
    if (!tutorial) return;
    tutorial->transform().localScale = eng::Vec3::one();
    tutorial->transform().localPosition = {0, 0, 0};
    tutorial->setActive(true);
}

void MapController::showTryOutNewGame() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
}

void MapController::callComingSoon() {
    eng::Engine& engine = eng::Engine::get();
    eng::GameObject* popup = engine.resources().instantiate("Prefab/CommingSoon");
    if (!popup) return;
    // With no "Canvas" in the scene the popup is still scaled, placed and shown, only without that
    // parent.
    if (eng::GameObject* canvas = engine.find("Canvas")) popup->setParent(canvas, true);
    popup->transform().localScale = eng::Vec3::one();
    popup->transform().localPosition = {0, 0, 0};
    popup->setActive(true);
}

bool MapController::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<MapController> table{{"showTryOutNewGame", &MapController::showTryOutNewGame},
                                                       {"callComingSoon", &MapController::callComingSoon}};
    // The table is tried first, so the base class is asked only about names the table does not
    // handle.
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void MapController::remapRefs(eng::RefRemap& r) {
    // Each non-static Ref field of the class is passed on here; a new one needs its own line.
    r(textMission);
    r(audioMap);
    r(audioWave);
    r(levelScreen);
}
