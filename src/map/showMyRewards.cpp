// The gift trigger's count and draw.
#include "map/showMyRewards.h"

#include "core/SettingsStoreX.h"
#include "engine/Engine.h"
#include "engine/RefRemap.h"
#include "platform/SettingsStore.h"

void showMyRewards::start() {
    const int count = SettingsStoreX::GetInt(kCountKey, 0) + 1;
    plat::SettingsStore::current().setInt(kCountKey, count);
    if (count % kEvery != 0) return;
    // 1 or 2, each equally likely: 2 is the coins, 1 the gem.
    const bool coins = eng::Engine::get().random().range(1, 3) == 2;
    if (eng::GameObject* gift = (coins ? coinsGift : gemGift).get()) gift->setActive(true);
}

void showMyRewards::remapRefs(eng::RefRemap& r) {
    r(coinsGift);
    r(gemGift);
}
