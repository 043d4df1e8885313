// The 1 gem gift's payment.
#include "map/myRewardsGems.h"

#include "core/GameConstan.h"
#include "core/SoundManager.h"

// Adds kGems, 1, to the wallet; without a sound manager the payment is silent.
void myRewardsGems::pay() {
    if (SoundManager* sound = SoundManager::instance()) sound->Sound_CollectGem();
    GameConstan::AddGem(kGems);
}
