// The confirmation popup's slide-in, purchase and close.
#include "map/BuyBoostShop.h"

#include "core/GameConstan.h"
#include "core/ModalPopup.h"
#include "core/SoundManager.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "engine/Tween.h"
#include "map/ItemBoostShop.h"
#include "map/TopBarMap.h"

// Confirms the purchase of the boost in kindBoost at the price in cost. The popup slides to local
// x 0 over a dark background, and ButtonOk() pays through ItemBoostShop::buyUnits. A finished
// close() parks the popup at x -1024 with zero scale, which is why onEnable() restores the scale
// before it slides in.
void BuyBoostShop::onEnable() {
    if (eng::GameObject* bg = bgBlack.get()) bg->setActive(true);
    transform().localScale = eng::Vec3::one();
    eng::Tween::moveLocalX(gameObject(), 0, 0.1f).setEase(eng::Ease::InOutSine);
}

void BuyBoostShop::ButtonOk() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    if (GameConstan::GetGem() < cost) {
        gameObject()->setActive(false);
        return;
    }
    // Row and top bar are redrawn only if buyUnits reports success; close() runs either way.
    if (ItemBoostShop::buyUnits(kindBoost, cost)) {
        const auto at = static_cast<std::size_t>(kindBoost);
        // The enum value is the list index, so kind 3 needs at least four entries. With a shorter
        // list the purchase stands and only the row's redraw is skipped.
        if (at < itemBoost.size())
            if (ItemBoostShop* row = itemBoost[at].get()) row->updateState();
        if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateCoinGem();
    }
    close();
}

void BuyBoostShop::Closed() {
    close();
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
}

void BuyBoostShop::close() {
    if (eng::GameObject* bg = bgBlack.get()) bg->setActive(false);
    if (auto* modal = gameObject()->getComponent<ModalPopup>()) modal->beginClose();
    // The callback holds a Ref and tests it, since the popup may be destroyed during the 0.18
    // seconds of the tween.
    const eng::Ref<eng::GameObject> popup = gameObject();
    eng::Tween::scale(popup.get(), {0, 0, 0}, 0.18f)
        .setEase(eng::Ease::InBack)
        .setRealTime()
        .setOnComplete([popup] {
            if (!popup) return;
            popup->transform().localPosition = {-1024, 0, 0};
            popup->setActive(false);
        });
}

bool BuyBoostShop::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<BuyBoostShop> table{{"ButtonOk", &BuyBoostShop::ButtonOk},
                                                      {"Closed", &BuyBoostShop::Closed}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void BuyBoostShop::remapRefs(eng::RefRemap& r) {
    r(bgBlack);
    // Visited by reference, so that a change made by the remapper lands in the list and not in a
    // copy.
    for (auto& row : itemBoost) r(row);
    r(title);
    r(textContent);
}
