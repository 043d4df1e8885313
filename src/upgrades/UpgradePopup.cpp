// The purchase popup: opening, the purchase with its tile refresh and star effect, and its closes.
#include "upgrades/UpgradePopup.h"

#include <string>

#include "core/GameConstan.h"
#include "core/ModalPopup.h"
#include "core/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "engine/Tween.h"
#include "map/TopBarMap.h"
#include "platform/SettingsStore.h"
#include "upgrades/EffectUpgrade.h"
#include "upgrades/ProductTile.h"
#include "upgrades/TutorialUpgrade.h"
#include "upgrades/UpgradeProducts.h"

namespace {

// Local x where a finished close leaves the popup; the next opening slides it from there to 0.
constexpr float kParkedX = -1024;

// What the tile's value texts hold for a product: the first row, and the count row below it (count tiles only).
struct RowCaptions {
    const char* values;
    const char* countRow;
};
// Chosen by press kind, then by pictures or cook time: a Count product with Count pictures and a
// time key gives "Pans" over "Cook time (s)", one with Single pictures and no time key gives
// "Level" over "Glasses".
RowCaptions rowCaptions(const UpgradeProduct& p) {
    switch (p.press) {
    case UpgradeProduct::Press::Count:
        return {p.pictures == UpgradeProduct::Pictures::Count ? "Pans" : "Level",
                p.hasCookTime() ? "Cook time (s)" : "Glasses"};
    case UpgradeProduct::Press::Plate: return {"Plates", ""};
    case UpgradeProduct::Press::Value: break;
    }
    return {p.name == "Machine" ? "Fries per batch" : "Sale price", ""};
}

}  // namespace

// Relies on the tile having filled the price and product fields before it activates the popup. The
// scale is reset because the last close shrank it to zero.
void UpgradePopup::onEnable() {
    if (eng::GameObject* bg = bgBlack.get()) bg->setActive(true);
    // Both flags survive a close, and either one left set would make Upgrade return at once.
    buySuccessful = false;
    closing_ = false;
    eng::GameObject* popup = gameObject();
    popup->transform().localScale = eng::Vec3::one();
    eng::Tween::moveLocalX(popup, 0, 0.1f).setEase(eng::Ease::InOutSine);
    if (eng::Text* cost = priceText.get()) {
        // Free needs both prices to be zero: 0 coins with 2 gems still reads "0 coins + 2 gems",
        // and 500 coins without gems reads "500 coins".
        const bool free = _price == 0 && _priceGem <= 0;
        cost->setText(free ? std::string("Free")
                           : std::to_string(_price) + " coins" +
                                 (_priceGem > 0 ? " + " + std::to_string(_priceGem) + " gems" : std::string()));
    }
    const UpgradeProduct* p = UpgradeProducts::find(restaurant_, _typeName);
    if (eng::GameObject* row = countRow.get()) row->setActive(p && p->press == UpgradeProduct::Press::Count);
    const RowCaptions captions = p ? rowCaptions(*p) : RowCaptions{"", ""};
    if (eng::Text* t = valueCaption.get()) t->setText(captions.values);
    if (eng::Text* t = countRowCaption.get()) t->setText(captions.countRow);
}

void UpgradePopup::Upgrade() {
    // Once bought or closing, the popup takes no second purchase at the old price; hidden, it shows no product,
    // and what it holds is left from an earlier opening or was never filled by a tile.
    if (buySuccessful || closing_ || !gameObject()->activeInHierarchy()) return;
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();

    const UpgradeProduct* p = UpgradeProducts::find(restaurant_, _typeName);
    if (!p || !p->level || *p->level >= GameConstan::MaxUpgrade) return;
    // A pan or nacho machine whose next rank gives no cook time would cook at once: not for sale.
    if (p->hasCookTime() && setNew <= 0) return;

    // Both balances are checked before anything is written, so a refused purchase changes neither
    // level nor money. The popup then stays open, except during restaurant 1's tutorial.
    if (GameConstan::GetCoin() < _price || GameConstan::GetGem() < _priceGem) {
        if (restaurant_ == 1 && TutorialUpgrade::isTutorial) close(0.15f);
        return;
    }

    plat::SettingsStore& store = plat::SettingsStore::current();
    // Raises the run-time field and stores the same number, so level 1 becomes 2 in both places.
    const int newLevel = ++*p->level;
    store.setInt(p->key, newLevel);
    if (p->hasCookTime()) {
        store.setInt(p->timeKey, setNew);
        // A product may carry either cook-time field or neither, so each pointer is tested; the
        // settings store gets whole seconds in every case.
        if (p->timeReal) *p->timeReal = static_cast<float>(setNew);
        if (p->timeWhole) *p->timeWhole = setNew;
    }
    GameConstan::TruCoin(_price);
    GameConstan::AddGem(-_priceGem);
    buySuccessful = true;

    if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateCoinGem();
    // Without a matching tile the purchase still stands and only the redraw and star are skipped.
    if (ProductTile* tile = findTile()) refreshTile(*tile, newLevel);
    close(0.3f);
}

void UpgradePopup::Closed() {
    // Also covers the close that follows a purchase, so a press during it starts no second tween
    // or sound.
    if (closing_) return;
    close(0.18f);
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
}

ProductTile* UpgradePopup::findTile() const {
    for (ProductTile* tile : eng::Engine::get().findObjectsOfType<ProductTile>())
        if (tile->restaurant() == restaurant_ && tile->productId() == idProductItem) return tile;
    return nullptr;
}

void UpgradePopup::refreshTile(ProductTile& tile, int newLevel) {
    // Reloads the level from the settings store, so the purchase must already be stored or the old
    // level would come back.
    tile.updateState();
    // Up with a back-in ease on real time, back down linearly on game time, then the star.
    const eng::Ref<eng::GameObject> target = tile.gameObject();
    eng::Tween::scale(target.get(), {1.2f, 1.2f, 1}, 0.3f)
        .setEase(eng::Ease::InBack)
        .setRealTime()
        .setOnComplete([target, newLevel] {
            if (!target) return;
            eng::Tween::scale(target.get(), eng::Vec3::one(), 0.3f).setOnComplete([target, newLevel] {
                // If the tile has gone by now, showOn gets null and returns null, which skips the
                // sound too.
                eng::GameObject* star = EffectUpgrade::showOn(target.get());
                auto* sound = star ? star->getComponent<eng::AudioSource>() : nullptr;
                if (sound && newLevel == GameConstan::MaxUpgrade) {
                    sound->setClip(eng::Engine::get().resources().clip(EffectUpgrade::soundTopLevel));
                    sound->play();
                }
            });
        });
}

// The popup stays active while it shrinks, so closing_ is set first to turn away presses until the
// object is hidden.
void UpgradePopup::close(float seconds) {
    closing_ = true;
    if (auto* modal = gameObject()->getComponent<ModalPopup>()) modal->beginClose();
    if (eng::GameObject* bg = bgBlack.get()) bg->setActive(false);
    const eng::Ref<eng::GameObject> popup = gameObject();
    eng::Tween::scale(popup.get(), {0, 0, 0}, seconds)
        .setEase(eng::Ease::InBack)
        .setRealTime()
        .setOnComplete([popup] {
            if (!popup) return;
            // Parking comes before deactivation, so the next activation runs onEnable with the
            // popup already at its starting place.
            popup->transform().localPosition = {kParkedX, 0, 0};
            popup->setActive(false);
        });
}

bool UpgradePopup::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<UpgradePopup> table{{"Upgrade", &UpgradePopup::Upgrade},
                                                      {"Closed", &UpgradePopup::Closed}};
    return table.call(*this, method, arg) || Component::call(method, arg);
}

// Each Ref member is listed by hand; one added to the class needs its own line here to be
// remapped.
void UpgradePopup::remapRefs(eng::RefRemap& r) {
    r(nameItem);
    r(bgBlack);
    r(countRow);
    r(priceText);
    r(valueCaption);
    r(countRowCaption);
}
