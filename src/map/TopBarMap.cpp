// The map top bar: wallet counters, life icons, the life refill and the one-gem video's cooldown.
#include "map/TopBarMap.h"

#include <chrono>

#include <fmt/format.h>

#include "core/AdsC.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "level/GameManage.h"
#include "map/VideoCooldown.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace {
// Keeps the map's counters, life icons and two countdowns in step with the stored values. onEnable
// publishes the bar, fills in missing wallet keys and credits lives for the time away; update then
// starts, shows and ends the life countdown and the one-gem video's cooldown frame by frame. The
// order inside a frame matters, since an ended life countdown is cleared before the test that may
// start the next one.
plat::SettingsStore& store() { return plat::SettingsStore::current(); }

void setShown(eng::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

void TopBarMap::onEnable() {
    instance = this;
    listen(this);
    if (!store().hasKey("PlayerCoins")) store().setInt("PlayerCoins", 0);
    GameSetting::PlayerCoins = store().getInt("PlayerCoins");
    // Without the gem key the player starts with 3 gems. The save comes after the coin default
    // above, so it covers both keys when both were absent.
    if (!store().hasKey("PlayerGems1")) {
        store().setInt("PlayerGems1", 3);
        store().save();
    }
    GameSetting::PlayerGems = store().getInt("PlayerGems1");
    updateCoinGem();
    // Set before CheckPassedTime, which may write maxHeart as the new life count. updateHeart
    // follows it, so the icons include the lives credited there.
    GameConstan::maxHeart = 5;
    CheckPassedTime();
    updateHeart();
    // The first frame shows them again while the cooldown runs.
    if (eng::Text* t = TimeWatchAds.get()) t->gameObject()->setActive(false);
    setShown(DelayTimePopup.get(), false);
}

void TopBarMap::update() {
    // While this flag is up, coins are reread from the store and both counters redrawn in each
    // frame; the bar does not lower it.
    if (GameManage::_isClaim) {
        GameSetting::PlayerCoins = store().getInt("PlayerCoins", 0);
        if (eng::Text* t = txtCoins.get()) t->setText(GameSetting::PlayerCoins);
        if (eng::Text* t = txtGems.get()) t->setText(GameConstan::GetGem());
    }
    // Must precede the start test below: with 3 lives, an expired countdown gives the fourth and
    // is cleared, so the same frame starts the countdown for the fifth.
    checkLifeCountdown();
    int lives = GameConstan::GetHeart();
    if (lives < GameConstan::maxHeart && !lifeRefill.running()) {
        // Raised for each new countdown, so that checkLifeCountdown plans its notices once;
        // CallNotification lowers it.
        notificationHeart = true;
        TimeDelayheart();
    }
    // A full count also ends a countdown still running, as when lives came from elsewhere, and
    // replaces its text.
    if (lives >= 5) {
        lifeRefill.clear();
        if (eng::Text* t = txtTimeHeart.get()) t->setText("FULL");
        updateHeart();
    }
    // The flag is a request to start the cooldown, lowered here so that one request starts it
    // once. It is handled before the test below, so a new cooldown is on screen in the same frame.
    if (GameConstan::ClosePopupEarn1GemVideo) {
        saveTimeAds();
        GameConstan::ClosePopupEarn1GemVideo = false;
    }
    if (gemVideo.running()) checkGemVideoCooldown();
}

void TopBarMap::checkLifeCountdown() {
    if (!lifeRefill.running()) return;
    std::optional<double> left = lifeRefill.remaining();
    if (!left) {
        // An end moment that cannot be read is no countdown: the frame starts a fresh one.
        lifeRefill.clear();
        return;
    }
    timeLeft = *left;
    if (eng::Text* t = txtTimeHeart.get()) t->setText(StoredCountdown::display(timeLeft));
    if (notificationHeart) CallNotification();
    // One life is paid however long ago the end passed: 0 and -600 seconds both give one. Further
    // missing lives each need a new countdown.
    if (timeLeft <= 0 && GameConstan::GetHeart() < 5) {
        addHeartActiveTime(1);
        lifeRefill.clear();
    }
}

void TopBarMap::checkGemVideoCooldown() {
    // The helper is built anew from the bar's references, so it keeps nothing between frames. It
    // writes to the same timeLeft that the life countdown used earlier in the frame.
    VideoCooldown{gemVideo, TimeWatchAds.get(), DelayTimePopup.get(), WatchAdsPopup.get()}.check(timeLeft);
}

void TopBarMap::updateHeart() {
    int lives = GameConstan::GetHeart();
    eng::Resources& art = eng::Engine::get().resources();
    // Icon i is full when i is below the count: 3 lives fill icons 0 to 2 and empty 3 and 4.
    // Counts outside 0 to 5 need no clamping.
    for (int i = 0; i < 5; ++i)
        if (eng::Image* icon = Heart[static_cast<std::size_t>(i)].get())
            icon->sprite = art.sprite(i < lives ? heart_on : heart_off);
    if (lives < 5) return;
    // The marker on the bar's third child goes at a full count and stays off while the bar lives.
    eng::GameObject* third = gameObject()->child(2);
    eng::GameObject* marker = third ? third->child(0) : nullptr;
    if (eng::Image* image = marker ? marker->getComponent<eng::Image>() : nullptr) image->setEnabled(false);
}

void TopBarMap::updateCoinGem() {
    if (eng::Text* coins = txtCoins.get()) coins->setText(GameConstan::GetCoin());
    if (eng::Text* gems = txtGems.get()) gems->setText(GameConstan::GetGem());
}

void TopBarMap::saveTimeAds() { timeToWatchNextAd = gemVideo.begin(5); }

void TopBarMap::ClickBuyHeart() {
    if (GameConstan::GetHeart() >= 5) return;
    SoundManager::instance()->SoundButtonClick();
    setShown(buyHeart.get(), true);
}

void TopBarMap::addHeartActiveTime(int number) {
    SoundManager::instance()->SoundButtonClick();
    if (GameConstan::GetHeart() >= 5) return;
    GameConstan::AddHeart(number);
    // The redraw goes to the published bar, which may be absent; the wallet has its lives either
    // way.
    if (TopBarMap* bar = instance.get()) {
        bar->updateHeart();
        if (eng::Text* t = bar->txtGems.get()) t->setText(GameConstan::GetGem());
    }
}

// Converts the time since DateOfExit into whole refill periods, dropping the fraction: 3.3 periods
// count as 3. Five or more fill the wallet, and two to four are added as that many lives.
bool TopBarMap::CheckPassedTime() {
    if (AdsC::DateOfExit.empty()) return false;
    std::optional<plat::DateTime> exit = plat::DateTime::parseIso(AdsC::DateOfExit);
    if (!exit) {
        // A moment this platform did not write is no moment.
        AdsC::DateOfExit.clear();
        return false;
    }
    double elapsed = plat::DateTime::now().secondsSince(*exit);
    plat::Log::info(fmt::format("{}quit", elapsed));
    // A clock set back gives zero or less: no life is credited, and the exit moment is kept.
    if (elapsed <= 0) return true;
    auto periods = static_cast<long long>(elapsed / GameConstan::timeCoutHeart);
    if (periods >= 5) {
        if (AdsC* ads = AdsC::instance.get()) {
            ads->RestoreLifes();
        } else {
            store().setInt("PlayerHeart", GameConstan::maxHeart);
            store().save();
        }
    } else if (periods >= 2) {
        addHeartActiveTime(static_cast<int>(periods));
    }
    // Forgotten once used, or the next activation of the bar would credit the same absence again.
    AdsC::DateOfExit.clear();
    return true;
}

// With 3 lives missing, passes 1 and 2 plan the one-life notice at 5 and 10, and pass 3 plans the
// full-lives notice instead. With none missing, only the flag is lowered.
void TopBarMap::CallNotification() {
    GameConstan::maxHeart = 5;
    int missing = 5 - GameConstan::GetHeart();
    plat::Log::info(fmt::format("numberHeartLose == {}", missing));
    for (int i = 1; i <= missing; ++i) {
        if (i < missing) {
            GameSetting::showLocalNotification("Yes! You have a life. Customers are waiting.", 5.0f * i);
        } else {
            GameSetting::showLocalNotification("Lives are Full. Time to Cook!!", 10.0f * missing);
        }
    }
    notificationHeart = false;
}

bool TopBarMap::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<TopBarMap> table{{"ClickBuyHeart", &TopBarMap::ClickBuyHeart},
                                                   {"updateCoinGem", &TopBarMap::updateCoinGem},
                                                   {"updateHeart", &TopBarMap::updateHeart}};
    // A name absent from the table goes on to the base class, so the result is false only when
    // neither handles it.
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

// Covers just the references listed, so a new Ref member of the bar needs its own line here.
void TopBarMap::remapRefs(eng::RefRemap& r) {
    r(txtCoins);
    r(txtGems);
    for (auto& icon : Heart) r(icon);
    r(txtTimeHeart);
    r(buyHeart);
    r(TimeWatchAds);
    r(DelayTimePopup);
    r(WatchAdsPopup);
}
