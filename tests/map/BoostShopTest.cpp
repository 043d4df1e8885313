// The boost shop: rows by kind with their count and lock, one-tap purchases at any stock, info texts, and the
// confirmation popup.
#include <gtest/gtest.h>

#include "core/CoreHarness.h"
#include "core/GameConstan.h"
#include "engine/Button.h"
#include "map/BuyBoostShop.h"
#include "map/InfoBoost.h"
#include "map/ItemBoostShop.h"
#include "map/NotFireBoost.h"

namespace {

using G = GameConstan;

// Builds a small shop by hand and works its rows and popups against the stored stock, unlock keys
// and gems. A row takes its count, lock and button picture from the store when it is activated, so
// stored values have to be set before row() is called. Purchases then change the store and the
// row's label together. The info popup is shared by the rows of a test, so text written by one row
// is still there when the next one opens it.
class BoostShopTest : public test::CoreHarness {
protected:
    eng::GameObject* shop = nullptr;
    InfoBoost* info = nullptr;

    BoostShopTest() {
        shop = make("BoostShop");
        eng::GameObject* popup = shop->createChild("InfoBoost");
        popup->setActive(false);
        info = popup->addComponent<InfoBoost>();
        info->title = popup->createChild("Title")->addComponent<eng::Text>();
        info->textContent = popup->createChild("Content")->addComponent<eng::Text>();
        // Marker texts: finding one unchanged later shows that ShowInfo() did not write that
        // field.
        info->title->text = "title";
        info->textContent->text = "content";
    }
    ItemBoostShop* row(KindBoost kind) {
        eng::GameObject* o = shop->createChild("Row");
        // The row stays inactive while its references are wired, because activation is when it
        // fills its widgets. The count starts as "-" so that a kind which writes no count can be
        // told from one that writes 0.
        o->setActive(false);
        auto* r = o->addComponent<ItemBoostShop>();
        r->kind_Boost = kind;
        r->numberCurrent = o->createChild("Count")->addComponent<eng::Text>();
        r->numberCurrent->text = "-";
        eng::GameObject* buy = o->createChild("btnBuy");
        buy->addComponent<eng::Image>();
        buy->addComponent<eng::Button>();
        r->buttonBuy = buy;
        r->iConLock = o->createChild("Lock");
        r->infoBoost = info->gameObject();
        o->setActive(true);
        return r;
    }
};

TEST_F(BoostShopTest, ARowShowsTheBareCountAndLocksUntilItsBoostIsUnlocked) {
    // Boost2 gets a stock and an unlock key while Boost3 gets neither, so the latter reads 0 and
    // stays locked with a disabled button.
    store().setInt("numberDoubleCoin", 4);
    store().setInt("startBoost2", 1);
    ItemBoostShop* open = row(KindBoost::Boost2);
    ItemBoostShop* locked = row(KindBoost::Boost3);
    ItemBoostShop* timer = row(KindBoost::BoostTimer);
    EXPECT_EQ(open->numberCurrent->text, "4") << "no 'x', and 4 reads 4";
    EXPECT_FALSE(open->iConLock->activeSelf());
    EXPECT_TRUE(open->buttonBuy->getComponent<eng::Button>()->interactable);
    EXPECT_EQ(open->buttonBuy->getComponent<eng::Image>()->sprite.path, "BoostShop/buy-button-able");
    EXPECT_EQ(locked->numberCurrent->text, "0");
    EXPECT_TRUE(locked->iConLock->activeSelf());
    EXPECT_FALSE(locked->buttonBuy->getComponent<eng::Button>()->interactable);
    EXPECT_EQ(locked->buttonBuy->getComponent<eng::Image>()->sprite.path, "BoostShop/buy-button-disable");
    EXPECT_EQ(timer->numberCurrent->text, "-") << "kinds without a stock are left as the scene has them";
}

TEST_F(BoostShopTest, ARowBuysThreeForFiveGemsWhateverTheStockAndRefreshesTheSlotWhenThereIsOne) {
    store().setInt("startBoost1", 1);
    store().setInt("numberNotFire", 4);
    NotFireBoost::instance.reset();
    ItemBoostShop* r = row(KindBoost::Boost1);
    struct Case {
        int gems, stockAfter, gemsAfter;
    };
    // Gems are set anew for each case but the stock carries over. Four gems are too few, so 4
    // stays 4. Five gems give 4 + 3 = 7 and leave 0. Twelve give 7 + 3 = 10 and leave 12 - 5 = 7.
    for (const Case& c : {Case{4, 4, 4}, Case{5, 7, 0}, Case{12, 10, 7}}) {
        store().setInt("PlayerGems1", c.gems);
        r->ShowPopUpBuy();  // no slot published this visit: the row alone changes
        EXPECT_EQ(G::GetNumberNotFire(), c.stockAfter);
        EXPECT_EQ(G::GetGem(), c.gemsAfter);
        EXPECT_EQ(r->numberCurrent->text, std::to_string(c.stockAfter));
    }
    // Enough gems for ten purchases, so a missing sale cannot be put down to the price.
    store().setInt("PlayerGems1", 50);
    row(KindBoost::BoostHeart)->ShowPopUpBuy();
    EXPECT_EQ(G::GetGem(), 50) << "a row of another kind buys nothing";
}

TEST_F(BoostShopTest, InfoWritesTheContentAndForTheLifeRowTheTitle) {
    row(KindBoost::Boost3)->ShowInfo();
    EXPECT_TRUE(info->gameObject()->activeSelf());
    EXPECT_EQ(info->textContent->text, "Reduce cooking time in half.");
    EXPECT_EQ(info->title->text, "title");
    // The order matters: the life row writes only the title, so the cooking text from the row
    // before must still be in the content.
    row(KindBoost::BoostHeart)->ShowInfo();
    EXPECT_EQ(info->title->text, "Get a Life!");
    EXPECT_EQ(info->textContent->text, "Reduce cooking time in half.");
}

TEST_F(BoostShopTest, TheConfirmationPopupSellsAtItsCost) {
    eng::GameObject* o = shop->createChild("BuyBoostShop");
    o->setActive(false);
    auto* confirm = o->addComponent<BuyBoostShop>();
    confirm->bgBlack = shop->createChild("bgBlack");
    confirm->kindBoost = KindBoost::Boost3;
    struct Case {
        int cost, gems, stockAfter;
    };
    // The stock carries over from case to case. A cost of 0 sells even without gems, 0 + 3 = 3.
    // Three gems against a cost of 4 leave it at 3, and four gems raise it to 6.
    for (const Case& c : {Case{0, 0, 3}, Case{4, 3, 3}, Case{4, 4, 6}}) {
        store().setInt("PlayerGems1", c.gems);
        confirm->cost = c.cost;
        // The popup closes after a sale and after a refusal alike, so every case has to open it
        // again.
        o->setActive(true);
        confirm->ButtonOk();
        step(0.3);
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(G::GetNumberFastCook(), c.stockAfter);
    }
}

}  // namespace
