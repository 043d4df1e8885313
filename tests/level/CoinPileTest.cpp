// Coin piles: collected by touch, by themselves after 5 s, by the tutorial hand; the tip by goal type.
#include <gtest/gtest.h>

#include "core/GameSetting.h"
#include "core/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "hud/TopBar.h"
#include "hud/TutorialController.h"
#include "hud/TutorialRes5.h"
#include "level/BonusController.h"
#include "level/CoinsEffect.h"
#include "level/CounterFixture.h"
#include "level/HandPointer.h"
#include "level/ListOrder.h"
#include "level/StarEffect.h"
#include "scenes/FlightTemplate.h"

namespace {

// Adds sound and a top bar to the bare counter scene, then shows piles by hand instead of serving
// customers. A pile is collected by a tap, by its timer, by the tutorial hand or by a direct call,
// and the tests follow the tip into the coin count, the progress text, the star flight and the
// label. Coins, goal type and tutorial flags are static, so loops set them again for each case.
class CoinPile : public test::CounterFixture {
protected:
    CoinPile() {
        engine().resources().registerClip("Sound/cash", 1.0f);
        eng::GameObject* player = make("SoundManager");
        // The object stays off until its audio source and clip are in place, so it becomes active
        // fully equipped.
        player->setActive(false);
        player->addComponent<eng::AudioSource>();
        player->addComponent<SoundManager>()->sound_cash = engine().resources().clip("Sound/cash");
        player->setActive(true);
        auto* bar = topbar->addComponent<TopBar>();
        bar->txtCoins = topbar->addComponent<eng::Text>();
        TopBar::instance = bar;
    }
    // A served customer's pile at slot i holding `tip`.
    CoinsEffect* showPile(int i, int tip) {
        // Marks the slot as taken; collecting the pile frees it, which slotTaken() lets the tests
        // check.
        slots[static_cast<std::size_t>(i)]->getComponent<ListOrder>()->checkCus = true;
        eng::GameObject* pile = piles[static_cast<std::size_t>(i)];
        pile->setActive(true);
        auto* coins = pile->getComponent<CoinsEffect>();
        coins->bonus = tip;
        return coins;
    }
    bool slotTaken(int i) { return slots[static_cast<std::size_t>(i)]->getComponent<ListOrder>()->checkCus; }
    // Flights are created directly under the controller, so only its own children are counted.
    int flights() {
        int n = 0;
        for (std::size_t i = 0; i < controller->childCount(); ++i) n += controller->child(i)->name() == "StarCoin(Clone)";
        return n;
    }
    // Returns an empty text when no label hangs under the slot, which is how a label that has gone
    // is recognised.
    std::string label(int i) {
        eng::GameObject* parent = slots[static_cast<std::size_t>(i)];
        eng::GameObject* bonus = parent->findDescendant("Bonus(Clone)");
        return bonus ? bonus->getComponent<BonusController>()->textCoin->text : "";
    }
    // The cash effect is what the shared effect player plays now.
    static bool cashPlaying() {
        // Both the clip and the playing state are needed: a source can hold the cash clip without
        // playing it.
        eng::AudioSource* a = SoundManager::instance()->audio.get();
        return a && a->clip() && a->clip()->path == "Sound/cash" && a->state() == eng::AudioSource::State::Playing;
    }
};

TEST_F(CoinPile, ATapPaysOnceAndDropsTheTimedCollection) {
    CoinsEffect* pile = showPile(1, 3);
    // One second here and five after the tap add up to 6 s, past the moment at which the pile
    // would have collected itself. A second payment would show as 6 coins.
    step(1);
    pile->ClickCoin({1, 2, 0});
    EXPECT_FALSE(piles[1]->activeSelf());
    EXPECT_FALSE(slotTaken(1));
    EXPECT_EQ(GameSetting::Current_Coins, 3);
    EXPECT_TRUE(cashPlaying());
    EXPECT_EQ(flights(), 1);
    eng::GameObject* flight = controller->findDescendant("StarCoin(Clone)");
    EXPECT_EQ(flight->transform().position(), piles[1]->transform().position()) << "the flight starts at the pile";
    EXPECT_EQ(flight->child(0)->getComponent<StarEffect>()->_target.get(), topbar);
    EXPECT_EQ(label(1), "+3");
    step(5);
    EXPECT_EQ(GameSetting::Current_Coins, 3) << "its 5 s call no longer fires";
}

TEST_F(CoinPile, TheStarFliesToTheTopBarWhetherItsTemplateIsSavedShownOrHidden) {
    // Moves the target away from its starting place, so that arriving there takes a visible
    // flight.
    topbar->transform().setPosition({4, 5, 0});
    for (bool savedShown : {true, false}) {
        SCOPED_TRACE(savedShown ? "saved shown" : "saved hidden");
        // The pile makes its flight from this factory, so each pass can supply a template that is
        // switched on or off.
        piles[1]->getComponent<CoinsEffect>()->StarEffect = [savedShown] {
            auto flight = scenes::makeCoinFlightTemplate();
            flight->setActive(savedShown);
            return flight;
        };
        showPile(1, 2)->ClickCoin({0, 0, 0});
        eng::GameObject* flight = controller->findDescendant("StarCoin(Clone)");
        ASSERT_NE(flight, nullptr);
        eng::GameObject* star = flight->child(0);
        const eng::Vec3 from = star->transform().position();
        // The star is caught in flight at 0.5 s, at its target at 1.2 s and gone at 1.7 s. Its
        // removal also means that the second pass cannot find the first pass's star.
        step(0.5);
        EXPECT_GT(star->transform().position().y, from.y + 1) << "on its way";
        step(0.7);
        EXPECT_NEAR(eng::Vec3::distance(star->transform().position(), {4, 5, 0}), 0, 0.05f) << "at the top bar";
        step(0.5);
        EXPECT_EQ(controller->findDescendant("StarCoin(Clone)"), nullptr) << "gone after its 1.5 s";
    }
}

TEST_F(CoinPile, CollectsItselfAfterFiveSecondsWithoutTheCashSound) {
    showPile(2, 1);
    // 4.9 s and then 5.1 s bracket the five-second timer from both sides.
    step(4.9);
    EXPECT_TRUE(piles[2]->activeSelf());
    step(0.2);
    EXPECT_FALSE(piles[2]->activeSelf());
    EXPECT_FALSE(slotTaken(2));
    EXPECT_EQ(GameSetting::Current_Coins, 1);
    EXPECT_FALSE(cashPlaying());
    EXPECT_EQ(flights(), 1);
}

TEST_F(CoinPile, TutorialsDecideWhetherAPileWaits) {
    struct Case {
        bool restaurant1, restaurant5;
        bool collects;
    };
    // The restaurant-1 tutorial makes a pile wait for a tap, while the restaurant-5 one lets the
    // timer run as usual.
    for (Case k : {Case{true, false, false}, Case{false, true, true}}) {
        TutorialController::isTutorial = k.restaurant1;
        TutorialRes5::isTutorial = k.restaurant5;
        GameSetting::Current_Coins = 0;
        showPile(0, 3);
        step(6);
        EXPECT_EQ(!piles[0]->activeSelf(), k.collects);
        // The waiting pile is still shown after the first case; hiding it makes the next
        // showPile() a real activation.
        piles[0]->setActive(false);
    }
}

TEST_F(CoinPile, TipByGoalType) {
    struct Case {
        int goal;
        bool pays, redraws;
    };
    // The goals fall into three groups: 1, 2 and 11 pay and redraw the bar, 3, 4 and 15 pay
    // silently, and 0 and 16 pay nothing.
    for (Case k : {Case{1, true, true}, Case{2, true, true}, Case{11, true, true}, Case{3, true, false},
                   Case{4, true, false}, Case{15, true, false}, Case{0, false, false}, Case{16, false, false}}) {
        GameSetting::isFinish = k.goal;
        GameSetting::Current_Coins = 10;
        eng::Text* progress = TopBar::instance->txtCoins.get();
        // Emptied first, so that any text found afterwards must come from a redraw in this case.
        progress->setText("");
        showPile(3, 3)->DestroyCoins();
        EXPECT_EQ(GameSetting::Current_Coins, k.pays ? 13 : 10) << k.goal;
        EXPECT_EQ(progress->text, k.redraws ? "13/0" : "") << "only the coin goals redraw: " << k.goal;
        EXPECT_EQ(label(3), "+3") << "the label shows in every goal type";
        // Waiting for the label to go also keeps the next case from reading this one's.
        step(2.1);
        EXPECT_EQ(label(3), "") << "the label rises and goes";
    }
}

TEST_F(CoinPile, TheTutorialHandCollectsTheFourthPileOnlyAtStepFive) {
    auto* tutorial = make("Tutorial")->addComponent<TutorialController>();
    TutorialController::instance = tutorial;
    TutorialController::isTutorial = true;
    auto* hand = make("handB5")->addComponent<HandPointer>();
    eng::PointerEvent e;
    struct Case {
        int step;
        bool pileShown;
        bool collects;
    };
    // The hand needs both step 5 and a shown pile: the first case lacks the step, the second the
    // pile. Only the third pays, and it moves the tutorial on to step 6.
    for (Case k : {Case{4, true, false}, Case{5, false, false}, Case{5, true, true}}) {
        TutorialController::CurrentStep = k.step;
        GameSetting::Current_Coins = 0;
        // The first case leaves its pile uncollected, so it is hidden before the case that must
        // find none.
        piles[3]->setActive(false);
        if (k.pileShown) showPile(3, 3);
        hand->onPointerDown(e);
        EXPECT_EQ(GameSetting::Current_Coins, k.collects ? 3 : 0) << k.step;
        EXPECT_EQ(TutorialController::CurrentStep, k.collects ? 6 : k.step);
    }
}

}  // namespace
