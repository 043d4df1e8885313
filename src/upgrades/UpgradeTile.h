// One product's tile on a restaurant's upgrade screen: level pictures, next price, lock, and the press that
// opens the purchase popup. The seven restaurant tile classes are this one behaviour over their product table.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "upgrades/ProductTile.h"

struct UpgradeProduct;
class UpgradePopup;

class UpgradeTile : public ProductTile, public eng::PointerDownHandler {
public:
    explicit UpgradeTile(int restaurant) : restaurant_(restaurant) {}

    // Scene data.
    int _type = 0;       // the product, a value of the restaurant's product enumeration
    int idProduct = 0;   // its IdProduct in the restaurant's upgrade table
    // The product's picture array: entries 0 to 2 are the level pictures, entry 4 the highest-level marker.
    std::vector<eng::Ref<eng::GameObject>> pictures;
    eng::Ref<eng::GameObject> iconLock;
    eng::Ref<eng::GameObject> popupInfo;  // carries the restaurant's purchase popup
    eng::Ref<eng::GameObject> objPrice;     // the coin price alone, in txtPrice
    eng::Ref<eng::GameObject> objPriceAll;  // coins and gems, in txtPriceCoin and txtPriceGem
    eng::Ref<eng::Text> txtPrice, txtPriceCoin, txtPriceGem;
    // The popup's value texts this tile fills when pressed.
    eng::Ref<eng::Text> txt1, txt2, txt3, txt4;
    // Price backgrounds of an available and of a locked rank.
    eng::Sprite enalbe, disable;

    // Run time: the rank read last.
    int price = 0, priceGem = 0, levelUnlock = 0;
    std::string _nameItem;
    eng::Ref<UpgradePopup> infoProduct;

    int restaurant() const override { return restaurant_; }
    int productId() const override { return idProduct; }
    // The product this tile shows, or nullptr when _type names none.
    const UpgradeProduct* product() const;

    void updateState() override;
    // Reads rank `index` of product `id` into the price fields and txtPrice; no row leaves them as they are.
    bool LoadInfo(int id, int index);
    // Writes the RankValue of rank `index` of product `id` into txt; no row leaves its text.
    bool ShowInfo(int id, int index, eng::Text* txt);

    // The press: opens the purchase popup with the next rank, unless the tile is locked or at its highest level.
    void press();
    void onPointerDown(const eng::PointerEvent& e) override;
    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override { updateState(); }

private:
    void showLock();

    int restaurant_;
};
