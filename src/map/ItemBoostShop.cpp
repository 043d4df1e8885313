// The boost shop row: its refresh, its info and its one-tap purchase.
#include "map/ItemBoostShop.h"

#include <array>
#include <optional>

#include "core/GameConstan.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "map/BoostSlot.h"
#include "map/InfoBoost.h"
#include "map/TopBarMap.h"
#include "platform/SettingsStore.h"

namespace {

// The level boost a kind sells, if it is one.
std::optional<BoostSlot::Boost> boostOf(KindBoost kind) {
    // Only Boost1 to Boost3 have a level slot. The timer, customer and heart kinds give nullopt,
    // which makes buyUnits() refuse the sale and updateState() leave the row as the scene has it.
    switch (kind) {
    case KindBoost::Boost1: return BoostSlot::Boost::NotFire;
    case KindBoost::Boost2: return BoostSlot::Boost::DoubleCoin;
    case KindBoost::Boost3: return BoostSlot::Boost::FastCook;
    default: return std::nullopt;
    }
}

}  // namespace

std::string_view ItemBoostShop::infoText(KindBoost kind) {
    static constexpr std::array<std::string_view, 6> texts{"+30 seconds",
                                                           "+3 Customers",
                                                           "Never burn your food.",
                                                           "Increases Food Profit 2X.",
                                                           "Reduce cooking time in half.",
                                                           "Get a Life!"};
    // The kind is the index, so the texts must stay in the order of KindBoost: BoostTimer is 0 and
    // reads "+30 seconds", BoostHeart is 5 and reads "Get a Life!".
    return texts[static_cast<std::size_t>(kind)];
}

bool ItemBoostShop::buyUnits(KindBoost kind, int cost) {
    const std::optional<BoostSlot::Boost> boost = boostOf(kind);
    // Refuses before stock or gems change, so a false result has cost nothing. The balance is not
    // compared with the cost here; ShowPopUpBuy() does that first, and another caller has to do
    // the same.
    if (!boost) return false;
    BoostSlot::keys(*boost).addStock(units);
    GameConstan::AddGem(-cost);
    if (BoostSlot* slot = BoostSlot::published(*boost)) slot->Refresh();
    return true;
}

void ItemBoostShop::updateState() {
    const std::optional<BoostSlot::Boost> boost = boostOf(kind_Boost);
    if (!boost) return;
    const BoostSlot::Keys& k = BoostSlot::keys(*boost);
    if (eng::Text* count = numberCurrent.get()) count->setText(k.stock());
    // The presence of the key decides, not its value. The lock, the button's interactable flag and
    // its picture all follow this one result, so they cannot disagree.
    const bool unlocked = plat::SettingsStore::current().hasKey(k.unlockKey);
    if (eng::GameObject* lock = iConLock.get()) lock->setActive(!unlocked);
    if (eng::GameObject* buy = buttonBuy.get()) {
        if (auto* button = buy->getComponent<eng::Button>()) button->interactable = unlocked;
        if (auto* image = buy->getComponent<eng::Image>())
            image->sprite = eng::Engine::get().resources().sprite(unlocked ? "BoostShop/buy-button-able"
                                                                           : "BoostShop/buy-button-disable");
    }
}

void ItemBoostShop::ShowInfo() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    eng::GameObject* popup = infoBoost.get();
    if (!popup) return;
    popup->setActive(true);
    if (auto* info = popup->getComponent<InfoBoost>()) {
        // The heart's text goes into the title and the other kinds' into textContent. The field
        // not chosen keeps what it showed before.
        eng::Text* target = kind_Boost == KindBoost::BoostHeart ? info->title.get() : info->textContent.get();
        if (target) target->setText(std::string(infoText(kind_Boost)));
    }
}

void ItemBoostShop::ShowPopUpBuy() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    // A balance equal to the price is enough; below it the tap ends after the click sound.
    if (GameConstan::GetGem() < GameConstan::gem_buyBoost) return;
    if (!buyUnits(kind_Boost, GameConstan::gem_buyBoost)) return;
    // The sale changed both the stock and the gems, so the row and the top bar are refreshed, in
    // that order, only after it succeeded.
    updateState();
    if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateCoinGem();
}

bool ItemBoostShop::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<ItemBoostShop> table{{"updateState", &ItemBoostShop::updateState},
                                                       {"ShowInfo", &ItemBoostShop::ShowInfo},
                                                       {"ShowPopUpBuy", &ItemBoostShop::ShowPopUpBuy}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void ItemBoostShop::remapRefs(eng::RefRemap& r) {
    r(numberCurrent);
    r(buttonBuy);
    r(iConLock);
    r(infoBoost);
    r(icon);
    r(title);
}
