// The boost buy popup's opening, purchase and close.
#include "map/BuyBoost.h"

#include "core/GameConstan.h"
#include "core/ModalPopup.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"
#include "map/BoostSlot.h"
#include "map/TopBarMap.h"

// Sells one pack of a boost from a popup that scales up to full size whenever it is enabled. The
// purchase finds the slot by kindBoost, tests gems and then stock, and changes both balances
// before the slot and the top bar are asked to redraw.
void BuyBoost::onEnable() {
    eng::Tween::scale(gameObject(), eng::Vec3::one(), 0.2f).setEase(eng::Ease::OutBack).setRealTime();
}

// The popup is hidden on every path, bought or not; an unknown kindBoost simply buys nothing.
void BuyBoost::ClickBuyBoost() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    if (GameConstan::GetGem() < GameConstan::gem_buyBoost) {
        // Zeroed so that the next onEnable() grows the popup from nothing.
        gameObject()->transform().localScale = {0, 0, 0};
    } else if (const auto boost = BoostSlot::named(kindBoost)) {
        const BoostSlot::Keys& k = BoostSlot::keys(*boost);
        // Only an empty stock is filled: 0 becomes 3 and the price is taken, while a stock of 1
        // leaves stock and gems alone.
        if (k.stock() == 0) {
            k.addStock(units);
            GameConstan::AddGem(-GameConstan::gem_buyBoost);
            if (BoostSlot* slot = BoostSlot::published(*boost)) slot->Refresh();
            if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateCoinGem();
        }
    }
    gameObject()->setActive(false);
}

void BuyBoost::ClosedPopup() {
    ModalPopup::shrinkAndHide(gameObject(), 0.2f);
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
}

bool BuyBoost::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<BuyBoost> table{{"ClickBuyBoost", &BuyBoost::ClickBuyBoost},
                                                  {"ClosedPopup", &BuyBoost::ClosedPopup}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
