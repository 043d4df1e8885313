// The map top bar's wallet counters and the stored life-refill countdown.
#include "map/TopBarMap.h"

#include <chrono>

#include "core/GameConstan.h"
#include "engine/RefRemap.h"
#include "platform/SettingsStore.h"

void TopBarMap::updateCoinGem() {
    if (eng::Text* coins = txtCoin.get()) coins->setText(GameConstan::GetCoin());
    if (eng::Text* gems = txtGem.get()) gems->setText(GameConstan::GetGem());
}

void TopBarMap::TimeDelayheart() {
    plat::SettingsStore& store = plat::SettingsStore::current();
    plat::DateTime now = plat::DateTime::now();
    reactivateTimeHeart = plat::DateTime{now.t + std::chrono::minutes(5)};
    store.setString("startTimeDelayheart", plat::oaDateToText(now.toOADate()));
    store.setString("reactivatestartTimeDelayheart", plat::oaDateToText(reactivateTimeHeart.toOADate()));
    store.setInt("sTimeDelayheart", 1);
}

void TopBarMap::onEnable() {
    instance = this;
    plat::SettingsStore& store = plat::SettingsStore::current();
    if (!store.hasKey("PlayerCoins")) store.setInt("PlayerCoins", 0);
    if (!store.hasKey("PlayerGems1")) store.setInt("PlayerGems1", 3);
}

void TopBarMap::remapRefs(eng::RefRemap& r) {
    r(txtCoin);
    r(txtGem);
}
