// Hiding the lock icons over the plates the player owns.
#include "upgrades/PlateLocks.h"

#include <algorithm>

#include "core/GameSetting.h"
#include "engine/RefRemap.h"

namespace {

// Hides the first `count` icons; a count beyond the icons hides them all.
void hideFirst(std::vector<eng::Ref<eng::GameObject>>& icons, int count) {
    const auto n = static_cast<std::size_t>(std::clamp<int>(count, 0, static_cast<int>(icons.size())));
    for (std::size_t i = 0; i < n; ++i)
        if (eng::GameObject* icon = icons[i].get()) icon->setActive(false);
}

}  // namespace

void PlateLocks::start() {
    if (GameSetting::FoodID2 >= 1) hideFirst(itemLockTaco, GameSetting::Dish_Hotdog_Num);
    // The first burrito plate is always owned and has no icon.
    hideFirst(itemLockBurrito, GameSetting::Dish_Bugger_Num - 1);
}

void PlateLocks::remapRefs(eng::RefRemap& r) {
    for (auto& icon : itemLockBurrito) r(icon);
    for (auto& icon : itemLockTaco) r(icon);
}
