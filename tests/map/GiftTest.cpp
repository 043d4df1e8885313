// The periodic gifts: every 20th start of the trigger opens one of the two gifts, which pays once on its close.
#include <gtest/gtest.h>

#include "RewardFixture.h"
#include "map/myRewardsCoins.h"
#include "map/myRewardsGems.h"
#include "map/showMyRewards.h"

namespace {

// Builds a fresh trigger for each start that is to be counted. The count lives in the store, so it
// carries over from one trigger to the next unless a test wipes or sets it.
class GiftTest : public test::RewardFixture {
protected:
    // A trigger and its two hidden gifts, as a scene holds them; its start runs on the next frame.
    void buildTrigger() {
        coinsGift = hiddenObject("coinsGift")->addComponent<myRewardsCoins>();
        gemGift = hiddenObject("gemGift")->addComponent<myRewardsGems>();
        auto* trigger = make("Gifts")->addComponent<showMyRewards>();
        trigger->coinsGift = coinsGift->gameObject();
        trigger->gemGift = gemGift->gameObject();
        // The gifts must be linked before this frame, in which the trigger counts its start and
        // may open one of them.
        frames(1);
    }
    int giftsShown() const {
        return int(coinsGift->gameObject()->activeSelf()) + int(gemGift->gameObject()->activeSelf());
    }

    myRewardsCoins* coinsGift = nullptr;
    myRewardsGems* gemGift = nullptr;
};

// The count goes up first and is then tested: 19 becomes 20 and opens a gift, while 20 becomes 21
// and opens none. A missing count is treated as 0.
TEST_F(GiftTest, EveryTwentiethStartOpensOneGift) {
    struct Case {
        int before;  // starts counted so far; -1: no count stored
        int gifts;
    };
    const Case cases[] = {{-1, 0}, {0, 0}, {18, 0}, {19, 1}, {20, 0}, {38, 0}, {39, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        loadScene(0);
        store().deleteAll();
        if (c.before >= 0) store().setInt("myRewards", c.before);
        buildTrigger();
        EXPECT_EQ(store().getInt("myRewards"), std::max(c.before, 0) + 1);
        EXPECT_EQ(giftsShown(), c.gifts);
    }
}

// Storing 19 before each start makes all 40 of them draw.
TEST_F(GiftTest, TheDrawGivesBothGifts) {
    int coinGifts = 0, gemGifts = 0;
    for (int i = 0; i < 40; ++i) {
        loadScene(0);
        store().setInt("myRewards", 19);
        buildTrigger();
        coinGifts += coinsGift->gameObject()->activeSelf();
        gemGifts += gemGift->gameObject()->activeSelf();
    }
    EXPECT_EQ(coinGifts + gemGifts, 40);
    // The bound is loose on purpose: an even draw gives about 20 of each, and five or fewer of one
    // kind is roughly a one in a million result.
    EXPECT_GT(coinGifts, 5);
    EXPECT_GT(gemGifts, 5);
}

// Both gifts run through the same steps. Showing, hiding and showing again comes first, so a
// payment tied to either event would spoil the difference.
TEST_F(GiftTest, AGiftPaysOnceOnItsCloseButtonAndNothingWhenItIsLeftOpen) {
    buildTrigger();
    struct Case {
        const char* name;
        eng::GameObject* gift;
        // The two gift classes are closed through their own types, so each row carries its call as
        // a function.
        std::function<void()> close;
        int coins, gems;
    };
    const Case cases[] = {
        {"coins", coinsGift->gameObject(), [this] { coinsGift->ClosedPopup(); }, 500, 0},
        {"gem", gemGift->gameObject(), [this] { gemGift->ClosedPopup(); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int coins0 = coins(), gems0 = gems();
        c.gift->setActive(true);
        c.gift->setActive(false);
        c.gift->setActive(true);
        c.close();
        c.close();  // during the closing tween
        step(0.1);
        c.close();
        // Together with the 0.1 above this makes 0.3 seconds, enough for the tween of the first
        // close. The later closes must neither pay again nor keep the popup open.
        step(0.2);
        EXPECT_FALSE(c.gift->activeSelf());
        EXPECT_EQ(coins() - coins0, c.coins);
        EXPECT_EQ(gems() - gems0, c.gems);
    }
}

}  // namespace
