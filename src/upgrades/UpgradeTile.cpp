// The upgrade tile: level kept in step with the settings store, pictures, next price, lock and press.
#include "upgrades/UpgradeTile.h"

#include <charconv>
#include <limits>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "core/SoundManager.h"
#include "engine/Image.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "upgrades/Product_Type.h"
#include "upgrades/Product_Type1.h"
#include "upgrades/UpgradePopup.h"
#include "upgrades/UpgradeProducts.h"

namespace {

// Shows one product's level, next price and lock, and hands its purchase to the popup. updateState
// takes the level from the store into the run-time field, sets the pictures, loads the row of the
// next level and ends with the lock. press copies what was loaded into the popup and opens it, so
// it relies on an earlier updateState. After a purchase the popup calls updateState again. The
// UpgradeProducts row for this restaurant and type decides which pictures, key and press apply.
void show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (eng::GameObject* object = o.get()) object->setActive(on);
}

// The whole text as a decimal integer, or nothing.
std::optional<int> wholeNumber(const eng::Ref<eng::Text>& t) {
    const eng::Text* text = t.get();
    if (!text) return std::nullopt;
    const std::string& s = text->text;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The parse must use up the whole text: "7.5" stops at the point and is refused, and an empty
    // text is an error.
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// A price no balance reaches: what the popup is handed when a value on the tile is not a number.
constexpr int kNotForSale = std::numeric_limits<int>::max();

// The sprite belongs to the image on the price text's parent, not to the text itself.
void setPriceSprite(const eng::Ref<eng::Text>& price, const eng::Sprite& sprite) {
    const eng::Text* text = price.get();
    eng::GameObject* parent = text ? text->gameObject()->parent() : nullptr;
    if (auto* image = parent ? parent->getComponent<eng::Image>() : nullptr) image->sprite = sprite;
}

}  // namespace

const UpgradeProduct* UpgradeTile::product() const { return UpgradeProducts::find(restaurant_, _type); }

bool UpgradeTile::LoadInfo(int id, int index) {
    const std::optional<UpgradeRow> row = LevelQueries::shared().upgradeRow(restaurant_, id, index);
    // With no such row the price, gems, name and unlock level keep their former values.
    if (!row) return false;
    if (eng::Text* t = txtPrice.get()) t->setText(row->PriceCoin);
    price = row->PriceCoin;
    levelUnlock = row->LevelUnlock;
    _nameItem = row->ItemName;
    priceGem = row->PriceGem;
    return true;
}

// Writes the rank's value into the given text only; unlike LoadInfo it leaves the tile's price,
// name and unlock level alone.
bool UpgradeTile::ShowInfo(int id, int index, eng::Text* txt) {
    const std::optional<UpgradeRow> row = LevelQueries::shared().upgradeRow(restaurant_, id, index);
    if (!row || !txt) return false;
    txt->setText(row->RankValue);
    return true;
}

void UpgradeTile::updateState() {
    const UpgradeProduct* p = product();
    if (!p || !p->level) return;

    if (restaurant_ >= 2 && _type == static_cast<int>(Product_Type1::Guacaole))
        plat::Log::info("GameSetting." + std::string(GameSetting::restaurant(restaurant_)->prefix) + "GuacaoleUp =" +
                        std::to_string(*p->level));
    plat::SettingsStore& store = plat::SettingsStore::current();
    if (store.hasKey(p->key)) {
        *p->level = store.getInt(p->key);
    } else {
        // A shared field may hold another restaurant's count: this restaurant starts from one, as the level
        // pick does, so no pan, plate or drink level comes free.
        if (p->sharedLevel) *p->level = 1;
        store.setInt(p->key, *p->level);
    }
    const int level = *p->level;

    if (p->reduced()) {
        // The drink machine of restaurants 2 to 7: no level pictures and no price switch below the last level;
        // at the last level it shows the marker instead of a price, and so takes no press.
        const bool last = level >= GameConstan::MaxUpgrade;
        if (last) {
            show(objPriceAll, false);
            show(objPrice, false);
        } else {
            LoadInfo(idProduct, level + 1);
        }
        if (pictures.size() > 4) show(pictures[4], last);
        showLock();
        return;
    }

    for (std::size_t i = 0; i < 3 && i < pictures.size(); ++i) {
        const int n = static_cast<int>(i);
        show(pictures[i], p->pictures == UpgradeProduct::Pictures::Count ? n < level : level == n + 1);
    }

    if (level >= GameConstan::MaxUpgrade) {
        show(objPriceAll, false);
        show(objPrice, false);
        if (pictures.size() > 4) show(pictures[4], true);
    } else {
        LoadInfo(idProduct, level + 1);
        if (priceGem >= 1) {
            if (eng::Text* t = txtPriceCoin.get()) t->setText(price);
            if (eng::Text* t = txtPriceGem.get()) t->setText(priceGem);
            show(objPriceAll, true);
            show(objPrice, false);
        } else {
            show(objPriceAll, false);
            show(objPrice, true);
            const bool roundPan = restaurant_ == 1 && _type == static_cast<int>(Product_Type::Round_Pan);
            if (roundPan && price == 0)
                if (eng::Text* t = txtPrice.get()) t->setText("Free");
        }
    }
    showLock();
}

void UpgradeTile::showLock() {
    // Reaching the level is enough: with levelUnlock 10, a Num_Levels of 9 is locked and 10 is
    // open.
    const bool locked = GameSetting::Num_Levels < levelUnlock;
    setPriceSprite(txtPrice, locked ? disable : enalbe);
    setPriceSprite(txtPriceCoin, locked ? disable : enalbe);
    show(iconLock, locked);
}

void UpgradeTile::onPointerDown(const eng::PointerEvent&) { press(); }

void UpgradeTile::press() {
    // The marker is found by its place among the children, so reordering them changes what this
    // tests.
    const eng::GameObject* marker = gameObject()->child(5);
    if ((iconLock && iconLock->activeSelf()) || (marker && marker->activeSelf())) return;
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();

    const UpgradeProduct* p = product();
    UpgradePopup* popup = popupInfo ? popupInfo->getComponent<UpgradePopup>() : nullptr;
    infoProduct = popup;
    if (!p || !p->level || !popup) return;

    // Restaurants 2 to 7 hand on the price they show.
    popup->_price = restaurant_ == 1 ? price : wholeNumber(txtPrice).value_or(kNotForSale);
    // Gems come from the field in every restaurant, as LoadInfo stored them.
    popup->_priceGem = priceGem;
    popup->idProductItem = idProduct;
    if (eng::Text* name = popup->nameItem.get()) name->setText(_nameItem);

    const int level = *p->level;
    // The value handed on as the new cook time; a text that is no number makes the level not for sale.
    auto handOn = [&](const eng::Ref<eng::Text>& t) {
        if (const std::optional<int> v = wholeNumber(t))
            popup->setNew = *v;
        else
            popup->_price = kNotForSale;
    };
    // At level 1 a Count press shows 1 and 2 above their two rank values, and the second value is
    // handed on. Plate shows both values but leaves setNew alone.
    switch (p->press) {
    case UpgradeProduct::Press::Count:
        if (eng::Text* t = txt1.get()) t->setText(level);
        if (eng::Text* t = txt2.get()) t->setText(level + 1);
        ShowInfo(idProduct, level, txt3.get());
        ShowInfo(idProduct, level + 1, txt4.get());
        handOn(txt4);
        break;
    case UpgradeProduct::Press::Plate:
        ShowInfo(idProduct, level, txt1.get());
        ShowInfo(idProduct, level + 1, txt2.get());
        break;
    case UpgradeProduct::Press::Value:
        // At level 0 there is nothing owned to look up, so the current value is written as "0".
        if (level <= 0) {
            if (eng::Text* t = txt1.get()) t->setText("0");
        } else {
            ShowInfo(idProduct, level, txt1.get());
        }
        ShowInfo(idProduct, level + 1, txt2.get());
        handOn(txt2);
        break;
    }
    popup->_typeName = _type;
    // Activation comes last because the popup's onEnable reads the price, gems and product type
    // set above.
    popupInfo->setActive(true);
}

bool UpgradeTile::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<UpgradeTile> table{{"updateState", &UpgradeTile::updateState},
                                                     {"press", &UpgradeTile::press}};
    // The tile's own method names are tried first; other names go on to the base class.
    return table.call(*this, method, arg) || Component::call(method, arg);
}

void UpgradeTile::remapRefs(eng::RefRemap& r) {
    for (auto& picture : pictures) r(picture);
    r(iconLock);
    r(popupInfo);
    r(objPrice);
    r(objPriceAll);
    r(txtPrice);
    r(txtPriceCoin);
    r(txtPriceGem);
    r(txt1);
    r(txt2);
    r(txt3);
    r(txt4);
    r(infoProduct);
}
