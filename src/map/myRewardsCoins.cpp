// The 500 coins gift's payment.
#include "map/myRewardsCoins.h"

#include "core/GameConstan.h"
#include "core/SoundManager.h"

// Adds kCoins, 500, to the wallet; without a sound manager the payment is silent.
void myRewardsCoins::pay() {
    if (SoundManager* sound = SoundManager::instance()) sound->Sound_BuyIAP();
    GameConstan::AddCoin(kCoins);
}
