// The plate lock icons and their component, placed over the plates the kitchen builder laid out.
#include "scenes/kitchen/PlateLockIcons.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "scenes/Ui.h"
#include "upgrades/ItemLockDish.h"
#include "upgrades/ItemLockDish3.h"
#include "upgrades/ItemLockDish4.h"
#include "upgrades/ItemLockDish5.h"
#include "upgrades/ItemLockDish6.h"
#include "upgrades/ItemLockDish7.h"

namespace scenes {

namespace {

PlateLocks* addLocks(eng::GameObject* o, int restaurant) {
    switch (restaurant) {
    case 2: return o->addComponent<ItemLockDish>();
    case 3: return o->addComponent<ItemLockDish3>();
    case 4: return o->addComponent<ItemLockDish4>();
    case 5: return o->addComponent<ItemLockDish5>();
    case 6: return o->addComponent<ItemLockDish6>();
    case 7: return o->addComponent<ItemLockDish7>();
    default: return nullptr;
    }
}

}  // namespace

void buildPlateLocks(const KitchenRooms& rooms, int restaurant) {
    if (restaurant < 2 || restaurant > 7) return;
    eng::GameObject* row = ui::node(rooms.plates, "PlateLocks", {0, 0}, {0, 0});
    PlateLocks* locks = addLocks(row, restaurant);
    // An icon where a plate of the builder's layout sits; a plate the layout lacks gets none.
    auto iconOver = [&](const std::string& plate) -> eng::GameObject* {
        const eng::GameObject* slot = rooms.plates->find(plate);
        if (!slot) return nullptr;
        const eng::Vec3 at = slot->transform().localPosition;
        eng::Image* icon = ui::image(row, "Lock" + plate.substr(3), "Kitchen/lock", {at.x, at.y}, {70, 70});
        icon->raycastTarget = false;
        return icon->gameObject();
    };
    // Burrito plates are btnDish1, 3, 5 and taco plates btnDish2, 4, 6.
    for (const char* plate : {"btnDish3", "btnDish5"})
        if (eng::GameObject* icon = iconOver(plate)) locks->itemLockBurrito.push_back(icon);
    for (const char* plate : {"btnDish2", "btnDish4", "btnDish6"})
        if (eng::GameObject* icon = iconOver(plate)) locks->itemLockTaco.push_back(icon);
}

}  // namespace scenes
