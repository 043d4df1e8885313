// The purchase popup: the balance test, what a purchase stores, the tile refresh and star, and its closes.
#include <gtest/gtest.h>

#include "UpgradeFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "level/LevelPick.h"
#include "map/TopBarMap.h"
#include "support/TutorialKeys.h"
#include "upgrades/TutorialUpgrade.h"

namespace {

using S = GameSetting;

// Buys upgrades through the popup on the loaded upgrade screens and checks that the static
// GameSetting field, the stored key and the wallet agree afterwards. Stored levels and the wallet
// are set before openScreen, since loading the screen reads the levels into the fields. Pressing a
// tile then fills the popup, and its button or a direct Upgrade call makes the purchase. Closing
// and the star take time, so the tests step the clock before they look at either.
class UpgradePurchaseTest : public test::UpgradeFixture {};

// Each refused case is short by one in a single currency: 179 of 180 coins, 449 of 450 coins, or 0
// of 1 gem. Each bought case holds the exact price, so both balances must end at zero.
TEST_F(UpgradePurchaseTest, BuysOnlyWithEnoughCoinsAndGems) {
    struct Case {
        const char* product;
        int stored;
        int coins, gems;
        bool bought;
    };
    // Round_Pan rank 3 costs 450 coins and 1 gem; Square_Pan rank 2 costs 180 coins.
    const Case cases[] = {{"Square_Pan", 1, 179, 9, false},  {"Square_Pan", 1, 180, 0, true},
                          {"Round_Pan", 2, 449, 1, false},   {"Round_Pan", 2, 450, 0, false},
                          {"Round_Pan", 2, 450, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " with " + std::to_string(c.coins) + "/" + std::to_string(c.gems));
        // The std::string makes this a comparison of text; two plain char pointers would be
        // compared by address.
        const std::string key = c.product == std::string("Round_Pan") ? "Pan1" : "Pan2";
        // Written anew for each case, because the store lives through the loop and an earlier
        // purchase has raised the level.
        store().setInt(key, c.stored);
        setWallet(c.coins, c.gems);
        // Level 11 is where the pan's third rank unlocks; below it the locked tile would not open
        // the popup.
        openScreen(1, 11);
        ASSERT_TRUE(pressTile(c.product));
        ASSERT_TRUE(tap("Canvas/PopupInfo/btnUpgrade"));
        step(0.5);
        EXPECT_EQ(store().getInt(key), c.stored + (c.bought ? 1 : 0));
        EXPECT_EQ(shown("Canvas/PopupInfo"), !c.bought) << "a short balance leaves the popup open";
        if (c.bought) {
            EXPECT_EQ(GameConstan::GetCoin(), 0) << "exactly enough leaves nothing";
            EXPECT_EQ(GameConstan::GetGem(), 0);
            EXPECT_EQ(text("Canvas/TopBar/Coins/txtCoins"), "0");
        } else {
            EXPECT_EQ(GameConstan::GetCoin(), c.coins);
            EXPECT_EQ(GameConstan::GetGem(), c.gems);
        }
    }
}

TEST_F(UpgradePurchaseTest, APanStoresItsLevelAndCookTimeAndItsTileShowsTheNextRankWithAStar) {
    setWallet(1000, 5);
    openScreen(1, 11);
    ASSERT_TRUE(pressTile("Round_Pan"));
    EXPECT_EQ(text("Canvas/Board/Round_Pan/objPrice/txtPrice"), "Free");
    ASSERT_TRUE(tap("Canvas/PopupInfo/btnUpgrade"));
    EXPECT_EQ(S::Round_Pan_Num, 2);
    EXPECT_EQ(store().getInt("Pan1"), 2);
    // The cook time falls with the rank: 6 at the second, 5 at the third. Field and key are both
    // checked, as the purchase writes the two.
    EXPECT_FLOAT_EQ(S::TimeMeat, 6);
    EXPECT_EQ(store().getInt("TimeMeat"), 6);
    EXPECT_EQ(GameConstan::GetCoin(), 1000) << "the second pan is free";
    EXPECT_TRUE(shown("Canvas/Board/Round_Pan/Lv2"));
    EXPECT_EQ(text("Canvas/Board/Round_Pan/objPriceAll/Coins/txtPriceCoin"), "450");
    EXPECT_EQ(findAny("Canvas/Board/Round_Pan/starUpgrade(Clone)"), nullptr) << "the star waits for the bounce";
    // Time since the purchase adds up over the steps: the popup is gone at 0.35 s, the star is
    // there at 0.65 s and has removed itself by 1.95 s.
    step(0.35);
    EXPECT_FALSE(shown("Canvas/PopupInfo")) << "closed in 0.3 s";
    EXPECT_FLOAT_EQ(findAny("Canvas/PopupInfo")->transform().localPosition.x, -1024);
    step(0.3);
    EXPECT_NE(findAny("Canvas/Board/Round_Pan/starUpgrade(Clone)"), nullptr);
    step(1.3);
    EXPECT_EQ(findAny("Canvas/Board/Round_Pan/starUpgrade(Clone)"), nullptr) << "the star removes itself";

    // The last rank: the tile shows its marker and takes no more presses.
    ASSERT_TRUE(pressTile("Round_Pan"));
    ASSERT_TRUE(tap("Canvas/PopupInfo/btnUpgrade"));
    step(1);
    EXPECT_EQ(S::Round_Pan_Num, 3);
    EXPECT_FLOAT_EQ(S::TimeMeat, 5);
    // Only the third rank was paid for: 1000 - 450 = 550 coins and 5 - 1 = 4 gems.
    EXPECT_EQ(GameConstan::GetCoin(), 550);
    EXPECT_EQ(GameConstan::GetGem(), 4);
    EXPECT_TRUE(shown("Canvas/Board/Round_Pan/Max"));
    ASSERT_TRUE(pressTile("Round_Pan"));
    EXPECT_FALSE(shown("Canvas/PopupInfo"));
}

TEST_F(UpgradePurchaseTest, OnceBoughtOrClosingFurtherPressesDoNothing) {
    setWallet(10000, 10);
    openScreen(1, 11);
    ASSERT_TRUE(pressTile("Square_Pan"));
    UpgradePopup& info = *popup();
    // The calls go straight to the popup with no time between them, so the later ones arrive while
    // it is still closing. A second sale would leave the pan at 3 and take more than 180 coins.
    info.Upgrade();
    info.Upgrade();  // during the close: no second level at the old price
    info.Closed();
    EXPECT_EQ(S::Square_Pan_Num, 2);
    EXPECT_EQ(GameConstan::GetCoin(), 10000 - 180);
    step(0.5);

    ASSERT_TRUE(pressTile("Burger"));
    // The other order: a close that has begun must also block a purchase, so Burger stays at 1 and
    // the coins stay at 9820.
    info.Closed();
    info.Upgrade();  // closing: nothing bought
    step(0.5);
    EXPECT_EQ(S::BurgerUp, 1);
    EXPECT_EQ(GameConstan::GetCoin(), 10000 - 180);

    // The block has to end with the next opening, or the popup could sell only once per screen.
    ASSERT_TRUE(pressTile("Burger"));
    EXPECT_TRUE(shown("Canvas/bgBlack")) << "a new opening takes presses again";
    info.Upgrade();
    EXPECT_EQ(S::BurgerUp, 2);
}

TEST_F(UpgradePurchaseTest, TheOpenPopupKeepsTapsFromTheTilesAndTheBackButtonUnderIt) {
    setWallet(10000, 10);
    openScreen(1, 11);
    ASSERT_TRUE(pressTile("Square_Pan"));
    ASSERT_TRUE(shown("Canvas/PopupInfo"));
    // The name is compared because a tap that reached the Burger tile would refill the popup yet
    // leave it shown, which a check of visibility alone would miss.
    const std::string name = popup()->nameItem->text;
    for (const char* under : {"Canvas/Board/Burger", "Canvas/btnBack"}) {
        SCOPED_TRACE(under);
        eng::Vec2 at;
        ASSERT_TRUE(centreOf(under, at));
        // Taps a screen point and not an object, so whatever lies on top there takes it.
        tap(at);
        step(1);
        EXPECT_EQ(popup()->nameItem->text, name) << "another tile's popup";
        EXPECT_EQ(engine().activeSceneName(), "SceneUpgrade") << "left the scene";
        EXPECT_TRUE(shown("Canvas/PopupInfo"));
    }
}

TEST_F(UpgradePurchaseTest, AtTheLastLevelUpgradeChangesNothing) {
    // No tile opens the popup at the last level; here the level reaches it while the popup is open.
    store().setInt("R3_CokeUp", 2);
    setWallet(10000, 10);
    openScreen(3, 120);
    ASSERT_TRUE(pressTile("Coke"));
    // Changed after the press filled the popup, so Upgrade has to look at the level as it is now.
    // The wallet covers the rank's 780 coins and 2 gems, so money is not what stops it.
    S::CokeUp = 3;
    ASSERT_TRUE(tap("Canvas/PopupInfo/btnUpgrade"));
    step(0.5);
    EXPECT_TRUE(shown("Canvas/PopupInfo"));
    EXPECT_EQ(S::CokeUp, 3);
    EXPECT_EQ(GameConstan::GetCoin(), 10000);
}

TEST_F(UpgradePurchaseTest, APanWhoseNextRankGivesNoCookTimeIsNotSold) {
    setWallet(1000, 5);
    openScreen(1, 11);
    ASSERT_TRUE(pressTile("Square_Pan"));
    // Set after the press, which fills setNew itself (6 for this pan). The coins cover the price
    // of 180, so only the zero can refuse the sale.
    popup()->setNew = 0;  // as a level database with no cook time in that rank would hand it
    ASSERT_TRUE(tap("Canvas/PopupInfo/btnUpgrade"));
    EXPECT_EQ(S::Square_Pan_Num, 1);
    EXPECT_FALSE(store().hasKey("TimeSausage"));
    EXPECT_EQ(GameConstan::GetCoin(), 1000);
}

TEST_F(UpgradePurchaseTest, TheDrinkTileKeepsTheRestaurantsOwnKey) {
    // The two keys hold different levels so that the loaded value tells which one was read: 2 can
    // only come from the restaurant's own key.
    store().setInt("CokeUp", 1);
    store().setInt("R3_CokeUp", 2);
    setWallet(10000, 10);
    openScreen(3, 120);
    EXPECT_EQ(S::CokeUp, 2) << "loaded from the restaurant's key";
    ASSERT_TRUE(pressTile("Coke"));
    ASSERT_TRUE(tap("Canvas/PopupInfo/btnUpgrade"));
    EXPECT_EQ(S::CokeUp, 3);
    EXPECT_EQ(store().getInt("R3_CokeUp"), 3);
    // The unprefixed key must keep its 1, since restaurant 2 stores its drink level there.
    EXPECT_EQ(store().getInt("CokeUp"), 1);
    EXPECT_EQ(GameConstan::GetCoin(), 10000 - 780);
    EXPECT_EQ(GameConstan::GetGem(), 10 - 2);
}

TEST_F(UpgradePurchaseTest, ANachoMachineOfALaterRestaurantStoresItsPrefixedCookTime) {
    setWallet(10000, 10);
    openScreen(5, 200);
    ASSERT_TRUE(pressTile("MachineNacho"));
    ASSERT_TRUE(tap("Canvas/PopupInfo/btnUpgrade"));
    EXPECT_EQ(S::R5_MachineNachoUp, 2);
    EXPECT_EQ(store().getInt("R5_MachineNachoUp"), 2);
    // The stored time is compared with the field and not with a fixed number; the check after it
    // asks only that the upgrade brought it below 7.
    EXPECT_EQ(store().getInt("R5_TimeMachineNacho"), S::R5_TimeMachineNacho);
    EXPECT_LT(S::R5_TimeMachineNacho, 7);
}

TEST_F(UpgradePurchaseTest, AShortBalanceClosesRestaurant1sPopupOnlyDuringTheTutorial) {
    for (int restaurant : {1, 2}) {
        SCOPED_TRACE(restaurant);
        // Set for both restaurants, so the differing outcome comes from the restaurant and not
        // from the flag. Without the flag a short balance leaves restaurant 1's popup open too, as
        // BuysOnlyWithEnoughCoinsAndGems checks.
        TutorialUpgrade::isTutorial = true;
        setWallet(0, 0);
        openScreen(restaurant, restaurant == 1 ? 11 : 40);
        // The tutorial's own steps cover restaurant 1's screen, so the press and the button are called directly.
        tile(restaurant == 1 ? "Square_Pan" : "Pan_Taco")->press();
        step(0.2);
        ASSERT_TRUE(shown("Canvas/PopupInfo"));
        popup()->Upgrade();
        step(0.2);
        EXPECT_EQ(shown("Canvas/PopupInfo"), restaurant != 1);
    }
}

TEST_F(UpgradePurchaseTest, ABoughtPanShowsInTheNextLevelsKitchen) {
    test::storeTutorialsDone(store());
    openScreen(1, 6);
    // No wallet is set, as the second pan is free.
    ASSERT_TRUE(pressTile("Round_Pan"));
    ASSERT_TRUE(tap("Canvas/PopupInfo/btnUpgrade"));
    S::Round_Pan_Num = 1;  // what another restaurant's level popup may have left in the shared count
    // Runs before the kitchen loads and has to bring the count back from the stored level: with
    // the field left at 1, a second pan can only come from the key.
    const int kitchen = LevelPick::prepare(6);
    loadScene(kitchen);
    frames(1);
    int pans = 0;
    for (int i = 1; i <= 3; ++i) pans += shown("Canvas/GameController/Pans/btnPan" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(pans, 2);
    EXPECT_FLOAT_EQ(S::TimeMeat, 6) << "the cook time of the second rank";
}

}  // namespace
