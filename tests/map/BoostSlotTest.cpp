// Level popup boost slots and their buy popup: unlock, free first units, the count label, selection and buying.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "core/CoreHarness.h"
#include "core/GameConstan.h"
#include "map/BoostDoubleCoin.h"
#include "map/BoostFastCook.h"
#include "map/BuyBoost.h"
#include "map/NotFireBoost.h"
#include "scenes/SceneTable.h"

namespace {

using G = GameConstan;

// Exercises the boost slots of the level popup, first one at a time in a hand-built popup and then
// all three in a real map. Activating the popup is what counts as an opening: it clears the
// selection flag, reads lock and stock from the store and may grant free units. The selection is
// held in static GameConstan flags, while stock, gems, unlocks and tutorial steps are in the
// store. A test therefore writes the store first, calls open(), and then taps or buys.
class BoostSlotTest : public test::CoreHarness {
protected:
    eng::GameObject* popup = nullptr;
    BoostSlot* slot = nullptr;
    BuyBoost* buy = nullptr;

    BoostSlotTest() { scenes::registerTemplates(engine()); }
    // The selection flags are static and outlive the fixture, so a boost left selected here would
    // carry over into later tests.
    ~BoostSlotTest() override { G::notFire = G::doubleCoin = G::fastCooking = false; }

    // A level popup with one slot of the given class and its buy popup, hidden until opened.
    template <class Slot>
    void build(const char* kindBoost) {
        popup = make("LevelScreen");
        // The parent is hidden during the wiring, so the slot has its references before its first
        // opening.
        popup->setActive(false);
        eng::GameObject* o = popup->createChild("Slot");
        slot = o->addComponent<Slot>();
        slot->imageLock = o->createChild("Lock")->addComponent<eng::Image>();
        slot->itemBoost = o->createChild("Item")->addComponent<eng::Image>();
        eng::GameObject* badge = o->createChild("UsedBoost");
        slot->UsedBoost = badge;
        slot->numberText = badge->createChild("Count")->addComponent<eng::Text>();
        slot->numberText->text = "x?";
        slot->btnBuyBoost = o->createChild("btnBuy");
        eng::GameObject* buyPopup = popup->createChild("BuyBoost");
        buyPopup->setActive(false);
        buy = buyPopup->addComponent<BuyBoost>();
        buy->kindBoost = kindBoost;
        slot->popUpBuyBoost = buyPopup;
    }
    // Hiding first makes this a new opening even when the popup is already showing, since
    // activating an active object would change nothing.
    void open() {
        popup->setActive(false);
        popup->setActive(true);
    }
    std::string label() const { return slot->numberText->text; }
    bool badgeShown() const { return slot->UsedBoost->activeSelf(); }
};

TEST_F(BoostSlotTest, ALockedSlotShowsItsLockAndStillClearsItsFlag) {
    build<BoostDoubleCoin>("DoubleCoin");
    // Raised beforehand so that the opening can be seen to clear it. The stock of 0 at the end
    // shows that a locked slot grants no free units.
    G::doubleCoin = true;
    open();
    EXPECT_TRUE(slot->imageLock->gameObject()->activeSelf());
    EXPECT_FALSE(slot->itemBoost->gameObject()->activeSelf());
    EXPECT_FALSE(G::doubleCoin);
    EXPECT_EQ(BoostDoubleCoin::instance.get(), slot);
    EXPECT_EQ(G::GetNumberDoubleCoin(), 0);
}

// The stock goes from 0 to 4 at the first opening and to 8 at the second. A stock of 4 reads "x3"
// right after opening and "x4" once Refresh() runs, while 8 reads "x8" at once. After the tutorial
// step is done the stock stays at 8 and the picture is dimmed to 0.4.
TEST_F(BoostSlotTest, UntilItsTutorialStepIsDoneEachOpeningGrantsFourFreeUnits) {
    build<NotFireBoost>("NotFire");
    store().setInt("startBoost1", 1);
    open();
    EXPECT_EQ(G::GetNumberNotFire(), 4);
    EXPECT_EQ(label(), "x3") << "a stock of 4 reads 3 at an opening";
    EXPECT_FLOAT_EQ(slot->itemBoost->color.a, 1);
    step(0.85);
    EXPECT_NE(slot->gameObject()->find("starUpgrade(Clone)"), nullptr) << "the opening star after 0.8 s";
    slot->Refresh();
    EXPECT_EQ(label(), "x4");
    open();
    EXPECT_EQ(G::GetNumberNotFire(), 8);
    EXPECT_EQ(label(), "x8");

    store().setInt("TutorialBoost1", 1);
    open();
    EXPECT_EQ(G::GetNumberNotFire(), 8) << "granted only until the step is done";
    EXPECT_FLOAT_EQ(slot->itemBoost->color.a, 0.4f);
}

TEST_F(BoostSlotTest, ATapSelectsAndDeselectsOnlyAnOwnedBoost) {
    build<BoostFastCook>("FastCook");
    store().setInt("startBoost3", 1);
    // With the tutorial step done the opening grants nothing, which leaves the stock at 0 for the
    // first tap.
    store().setInt("TutorialBoost3", 1);
    open();
    EXPECT_TRUE(slot->btnBuyBoost->activeSelf());
    EXPECT_FALSE(badgeShown());
    slot->ClickUsed();
    EXPECT_FALSE(G::fastCooking) << "nothing owned: nothing selected";

    G::AddNumberFastCook(2);
    open();
    EXPECT_EQ(label(), "x2");
    slot->ClickUsed();
    EXPECT_TRUE(G::fastCooking);
    EXPECT_FLOAT_EQ(slot->itemBoost->color.a, 1);
    slot->ClickUsed();
    EXPECT_FALSE(G::fastCooking);
    EXPECT_FLOAT_EQ(slot->itemBoost->color.a, 0.4f);
    // Selects the boost once more, so that the reopening has a selection to clear.
    slot->ClickUsed();
    open();
    EXPECT_FALSE(G::fastCooking) << "each opening starts with no boost selected";
    EXPECT_EQ(G::GetNumberFastCook(), 2) << "the slot never spends stock";
}

TEST_F(BoostSlotTest, TheBuyPopupSellsThreeForFiveGemsOnlyWhileNoneIsOwned) {
    build<NotFireBoost>("NotFire");
    store().setInt("startBoost1", 1);
    // Without this the opening would add four free units and upset the stock of every case.
    store().setInt("TutorialBoost1", 1);
    struct Case {
        int stock, gems;
        int stockAfter, gemsAfter;
    };
    // Four gems are one short, so nothing changes. Five buy three units and leave 0. With two
    // units already owned nothing is sold, although nine gems would pay for it.
    const Case cases[] = {{0, 4, 0, 4}, {0, 5, 3, 0}, {2, 9, 2, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stock) + " owned, gems " + std::to_string(c.gems));
        store().setInt("numberNotFire", c.stock);
        store().setInt("PlayerGems1", c.gems);
        open();
        slot->ClickBuy();
        ASSERT_TRUE(buy->gameObject()->activeSelf());
        buy->ClickBuyBoost();
        EXPECT_FALSE(buy->gameObject()->activeSelf()) << "closed at once in every case";
        EXPECT_EQ(G::GetNumberNotFire(), c.stockAfter);
        EXPECT_EQ(G::GetGem(), c.gemsAfter);
        EXPECT_EQ(badgeShown(), c.stockAfter > 0) << "the slot is refreshed";
    }
}

}  // namespace

namespace {

// Uses the full map scene, so the slots are unlocked by opening levels and not by writing their
// keys.
class LevelPopupBoostTest : public test::MapFixture {};

TEST_F(LevelPopupBoostTest, TheSlotsUnlockWhenLevels6To10And15AreOpened) {
    // Puts progress beyond level 15, the highest level opened below.
    store().setInt("Levels", 20);
    openMap(1);
    struct Case {
        int level;
        const char* locked;  // never-burn, double profit, half cooking time
    };
    // A 1 means locked, in the order of the slot names in the inner loop. Level 6 clears the first
    // digit, 10 the second and 15 the third. Level 7 comes last on purpose: it still gives "000",
    // so an unlock lasts when a lower level is opened afterwards.
    for (const Case& c : {Case{5, "111"}, Case{6, "011"}, Case{10, "001"}, Case{15, "000"}, Case{7, "000"}}) {
        SCOPED_TRACE(c.level);
        button(c.level)->ClickButton();  // the level button's tap, wherever the scroll has put it
        std::string locked;
        for (const char* slot : {"NotFireBoost", "BoostDoubleCoin", "BoostFastCook"})
            locked += shown(std::string("Canvas/LevelScreen/") + slot + "/Lock") ? '1' : '0';
        EXPECT_EQ(locked, c.locked);
        ASSERT_TRUE(tap("Canvas/LevelScreen/btnClose"));
        // Gives the popup time to close before the next level button opens it again.
        step(0.4);
    }
}

}  // namespace
