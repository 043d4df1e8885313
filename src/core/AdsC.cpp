// The rewarded-video service: reward routing by object name and the saved exit moment.
#include "core/AdsC.h"

#include "core/GameConstan.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/RewardedVideo.h"
#include "platform/SettingsStore.h"

namespace {

// Calls the reward operation by name on the object with this name; a missing one pays nothing.
void payThrough(std::string_view objectName, std::string_view reward) {
    eng::GameObject* object = eng::Engine::get().find(objectName);
    if (!object || !object->sendMessage(reward))
        plat::Log::warningf("No active \"{}\" to pay the reward \"{}\"", objectName, AdsC::adsFree);
}

}  // namespace

// Built on the first call and shared by every caller, so the presenter the front end sets is the
// one showReward uses.
plat::RewardedVideo& AdsC::rewardedVideo() {
    static plat::RewardedVideo service;
    return service;
}

void AdsC::awake() {
    eng::Engine& engine = eng::Engine::get();
    engine.time().targetFrameRate = 60;
    // Every waking service reloads the moment, duplicates included, before the duplicate test.
    DateOfExit = loadExitMoment();
    // The reference reads as absent once the kept object is gone, so a service that wakes after
    // that takes its place instead of being destroyed as a duplicate.
    if (instance) {
        engine.destroy(gameObject());
        return;
    }
    instance = this;
    engine.dontDestroyOnLoad(gameObject());
}

void AdsC::showReward() {
    plat::RewardedVideo& video = rewardedVideo();
    // A video that is still showing leaves nothing ready to show.
    if (!video.isReady(plat::RewardedVideo::kPlacement) || video.isShowing()) return;
    video.show(plat::RewardedVideo::kPlacement);
    // The reason picks both the receiver and the operation: "1heart" sends RewardCallBack to the
    // object named "BuyHeart". Any other text still shows the video but pays nothing.
    if (adsFree == "free1gem") payThrough("WatchAd", "RewardGemForVideo");
    else if (adsFree == "free100coins") payThrough("FreeCoinGem", "RewardCallBack");
    else if (adsFree == "1heart") payThrough("BuyHeart", "RewardCallBack");
}

void AdsC::showRewardFor(std::string_view reason) {
    // The reason is stored before the service is looked up, so it stays set even when no service
    // exists.
    adsFree = std::string(reason);
    if (AdsC* service = instance.get()) service->showReward();
    else plat::Log::warning("No ad service to show a rewarded video");
}

void AdsC::RestoreLifes() {
    plat::SettingsStore& store = plat::SettingsStore::current();
    // Sets the count instead of adding to it, so any earlier number of lives ends at maxHeart.
    store.setInt("PlayerHeart", GameConstan::maxHeart);
    store.save();
}

void AdsC::saveExitMoment() {
    plat::SettingsStore& store = plat::SettingsStore::current();
    store.setString(kDateOfExitKey, plat::DateTime::now().toIsoText());
    store.save();
}

std::string AdsC::loadExitMoment() {
    std::string text = plat::SettingsStore::current().getString(kDateOfExitKey);
    if (text.empty()) return {};
    // Parsing is only a test here: the stored text itself is returned, so whoever needs the moment
    // parses it again.
    if (!plat::DateTime::parseIso(text)) {
        plat::Log::warningf("Stored exit moment \"{}\" is not a date-time; taken as absent", text);
        return {};
    }
    return text;
}

void AdsC::onApplicationPause(bool paused) {
    // Coming back from the background saves nothing.
    if (paused) saveExitMoment();
}

void AdsC::onApplicationQuit() {
    saveExitMoment();
    // Makes the onDisable and onDestroy that follow a quit skip their save, which keeps the moment
    // of the quit itself.
    savedAtQuit_ = true;
}

// A service enabled again must save on its next deactivation, so the mark of an earlier quit is
// dropped.
void AdsC::onEnable() { savedAtQuit_ = false; }

void AdsC::onDisable() {
    if (!savedAtQuit_) saveExitMoment();
}

// onDisable does not set the flag, so an object deactivated and later destroyed saves twice and
// the later moment stands.
void AdsC::onDestroy() {
    if (!savedAtQuit_) saveExitMoment();
}

// Names the table lacks go on to the base class. showAds and showCrossPromo are listed although
// their bodies are empty, so those messages still find a method.
bool AdsC::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<AdsC> table{{"showReward", &AdsC::showReward},
                                              {"RestoreLifes", &AdsC::RestoreLifes},
                                              {"showAds", &AdsC::showAds},
                                              {"showCrossPromo", &AdsC::showCrossPromo}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
