// The payments of the video reward popups.
#include "map/VideoReward.h"

#include "core/GameConstan.h"
#include "core/SoundManager.h"
#include "map/BuyHeart.h"
#include "map/TopBarMap.h"

namespace VideoReward {

// Pays video rewards for the popups and passes follow-up work on through GameConstan flags. With 5
// or more lives addHeart only plays the click.
void addHeart(int number) {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    if (GameConstan::GetHeart() >= 5) return;
    GameConstan::AddHeart(number);
    if (TopBarMap* bar = TopBarMap::instance.get()) {
        bar->updateHeart();
        if (eng::Text* t = bar->txtGems.get()) t->setText(GameConstan::GetGem());
    }
}

void reopenRememberedLevel() {
    if (!GameConstan::whenNoheart) return;
    if (BuyHeart* popup = BuyHeart::intance.get()) popup->showLevel(GameConstan::LevelUnlockWhenNoHeart);
    // Cleared even when no buy-life popup exists, so the remembered level is dropped then.
    GameConstan::whenNoheart = false;
}

void payGem(int number) {
    // Clearing Earn1GemVideo makes one video ask for one cooldown; gems from elsewhere leave both
    // flags alone.
    if (GameConstan::Earn1GemVideo) {
        GameConstan::ClosePopupEarn1GemVideo = true;
        GameConstan::Earn1GemVideo = false;
    }
    if (SoundManager* sound = SoundManager::instance()) sound->Sound_CollectGem();
    GameConstan::AddGem(number);
}

}  // namespace VideoReward
