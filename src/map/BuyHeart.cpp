// The buy-life popup.
#include "map/BuyHeart.h"

#include "core/AdsC.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SoundManager.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "level/LevelPick.h"
#include "map/PopupScale.h"
#include "map/TopBarMap.h"
#include "map/VideoCooldown.h"
#include "platform/Reachability.h"
#include "platform/SettingsStore.h"

// Sells or grants lives on the map and then picks up the level the player had tapped without one.
// Buying and closing both end in showRememberedLevel(), which uses the level that
// DragSelectLevel::ClickButton stored in GameConstan. The video path is separate: watchAndPlay()
// requests an ad, RewardCallBack() swaps to the reward popup and starts a stored cooldown, and
// update() follows that cooldown while it runs.
void BuyHeart::onEnable() {
    intance = this;
    if (eng::Text* t = content.get()) t->setText(GameConstan::GetHeart() == 0 ? kOutOfLivesText : kAskText);
    // The countdown text and its object start hidden at each showing; update() hands both to
    // VideoCooldown while the cooldown runs.
    if (eng::Text* t = TimeWatchAdsForHeart.get()) t->gameObject()->setActive(false);
    if (eng::GameObject* o = timePopup.get()) o->setActive(false);
    PopupScale::open(gameObject());
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    GameConstan::maxHeart = 5;
}

void BuyHeart::update() {
    if (lifeVideo.running())
        VideoCooldown{lifeVideo, TimeWatchAdsForHeart.get(), timePopup.get(), watchVideoForHeart.get()}.check(timeLeft);
}

void BuyHeart::Buy1Heart() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    // With five lives or more nothing is charged and the popup stays open.
    if (GameConstan::GetHeart() >= 5) return;
    // Five gems are enough and four are not; the test comes before both balances change.
    if (GameConstan::GetGem() >= 5) {
        GameConstan::AddHeart(5);
        GameConstan::AddGem(-5);
        if (TopBarMap* bar = TopBarMap::instance.get()) {
            bar->updateHeart();
            if (eng::Text* t = bar->txtGems.get()) t->setText(GameConstan::GetGem());
        }
    } else {
        // Too few gems: the popup is hidden here without waiting for the closing tween, and the
        // shared ending below still runs.
        gameObject()->transform().localScale = {0, 0, 0};
        gameObject()->setActive(false);
    }
    PopupScale::close(gameObject());
    showRememberedLevel();
}

void BuyHeart::ClosedPopup() {
    PopupScale::close(gameObject());
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
    showRememberedLevel();
}

// The request is used up whatever showLevel() does, so closing with no life left also forgets the
// level.
void BuyHeart::showRememberedLevel() {
    if (!GameConstan::whenNoheart) return;
    showLevel(GameConstan::LevelUnlockWhenNoHeart);
    GameConstan::whenNoheart = false;
}

void BuyHeart::showLevel(int levelID) {
    if (GameConstan::GetHeart() < 1) {
        // Reopening while the close runs: that close still ends it, so the popup ends closed.
        TopBarMap* bar = TopBarMap::instance.get();
        if (eng::GameObject* popup = bar ? bar->buyHeart.get() : nullptr) popup->setActive(true);
        return;
    }
    // LevelScreen fills itself from GameSetting while it is being enabled, so the rows are loaded
    // before the popup is activated.
    LevelPick::loadRows(levelID, LevelPick::queries());
    if (eng::GameObject* popup = _levelScreenOpen.get()) popup->setActive(true);
    LevelPick::seedCookTimes();
    LevelPick::storeBoostUnlock(levelID);
}

void BuyHeart::watchAndPlay() {
    if (plat::Reachability::internetReachability() == plat::NetworkReachability::NotReachable) {
        GameSetting::showNoInternetPopup();
        return;
    }
    AdsC::showRewardFor("1heart");
}

void BuyHeart::RewardCallBack() {
    // Both flags are set before the reward popup is activated, so code run by its enabling already
    // sees a life reward.
    GameConstan::isGemReward = false;
    GameConstan::isHeartReward = true;
    plat::SettingsStore::current().setInt(lifeVideo.flag, 1);
    gameObject()->setActive(false);
    if (eng::GameObject* popup = RewardHeartPopUp.get()) popup->setActive(true);
    VideoCooldown::setUsable(watchVideoForHeart.get(), false);
    timeToWatchNextAd = lifeVideo.begin(5, StoredCountdown::Order::FlagStartEnd);
}

// Unlike RewardCallBack(), this leaves the reward flags as they are.
void BuyHeart::RewardHeartForVideo() {
    gameObject()->setActive(false);
    if (eng::GameObject* popup = RewardHeartPopUp.get()) popup->setActive(true);
}

bool BuyHeart::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<BuyHeart> table{{"Buy1Heart", &BuyHeart::Buy1Heart},
                                                  {"ClosedPopup", &BuyHeart::ClosedPopup},
                                                  {"showLevel", &BuyHeart::showLevel},
                                                  {"watchAndPlay", &BuyHeart::watchAndPlay},
                                                  {"RewardCallBack", &BuyHeart::RewardCallBack},
                                                  {"RewardHeartForVideo", &BuyHeart::RewardHeartForVideo}};
    // A name not in the table goes on to the base class.
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void BuyHeart::remapRefs(eng::RefRemap& r) {
    r(content);
    r(watchVideoForHeart);
    r(TimeWatchAdsForHeart);
    r(timePopup);
    r(RewardHeartPopUp);
    r(_levelScreenOpen);
}
