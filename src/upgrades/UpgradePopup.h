// The purchase popup of a restaurant's upgrade screen: buys the next level of the product a tile handed it.
// The seven restaurant popup classes are this one behaviour over their product table.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class ProductTile;

class UpgradePopup : public eng::Component {
public:
    explicit UpgradePopup(int restaurant) : restaurant_(restaurant) {}

    // Filled by the tile before it opens the popup.
    int _typeName = 0;       // the product, a value of the restaurant's product enumeration
    int idProductItem = 0;   // the product id of that tile
    int _price = 0;          // coins for the next level
    int _priceGem = 0;       // gems for the next level; 0 when none
    int setNew = 0;          // RankValue of the next rank: the new cook time of a pan or nacho machine
    eng::Ref<eng::Text> nameItem;
    // Scene data.
    eng::Ref<eng::GameObject> bgBlack;
    // The row of the popup that only count tiles fill (counts above, values below); hidden for the others.
    eng::Ref<eng::GameObject> countRow;
    // Where the popup shows what Upgrade costs.
    eng::Ref<eng::Text> priceText;
    // What the value rows hold (a count, a cook time, a price), set for the product at each opening.
    eng::Ref<eng::Text> valueCaption, countRowCaption;

    // Set once an Upgrade press has paid; cleared at each opening.
    bool buySuccessful = false;
    // Set from the moment a close starts until the next opening.
    bool closing() const { return closing_; }

    int restaurant() const { return restaurant_; }

    void Upgrade();
    void Closed();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;

private:
    // The first tile of this restaurant in listing order that carries idProductItem, or nullptr.
    ProductTile* findTile() const;
    void refreshTile(ProductTile& tile, int newLevel);
    void close(float seconds);

    int restaurant_;
    bool closing_ = false;
};
