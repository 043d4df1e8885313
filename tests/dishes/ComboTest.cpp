// Combos: serves within the 1 s window count up, the third to fifth of a chain pop a combo at the customer.
#include <gtest/gtest.h>

#include <vector>

#include "dishes/DishFixture.h"
#include "level/ComboController.h"

namespace {

class Combo : public test::DishFixture {
protected:
    // One serve after `sinceLast` seconds of the combo timer; the combo numbers of the pop-ups shown after it.
    std::vector<int> serveAfter(float sinceLast, PlayerController* c) {
        GameManage::coutTimeCombo = sinceLast;
        c->idFood = {1, 1, 1};
        putBurger(0, 2, 1);
        burgerPlate(0).Tap(eng::UiLayout::screenCenter(burgerPlate(0).gameObject()->transform()));
        std::vector<int> shown;
        for (ComboController* p : engine().findObjectsOfType<ComboController>()) shown.push_back(p->numberCombo);
        std::sort(shown.begin(), shown.end());
        return shown;
    }
};

TEST_F(Combo, ThresholdsAndTheChainsPopUps) {
    struct Serve {
        float sinceLast;
        int count;
        std::vector<int> popups;  // combo numbers present after the serve, sorted
    };
    struct Case {
        const char* what;
        std::vector<Serve> serves;
    };
    const Case cases[] = {
        {"three quick serves", {{5, 1, {}}, {0.8f, 2, {}}, {0.8f, 3, {3}}}},
        {"exactly the window continues, past it restarts", {{5, 1, {}}, {1.0f, 2, {}}, {1.01f, 1, {}}}},
        {"eight in a row",
         {{5, 1, {}},
          {0.1f, 2, {}},
          {0.1f, 3, {3}},
          {0.1f, 4, {0, 4}},
          {0.1f, 0, {0, 0, 5}},
          {0.1f, 1, {0, 0, 5}},
          {0.1f, 2, {0, 0, 5}},
          {0.1f, 3, {0, 0, 3, 5}}}},
        {"a chain broken after its fourth", {{5, 1, {}}, {0.1f, 2, {}}, {0.1f, 3, {3}}, {0.1f, 4, {0, 4}}, {2, 1, {0, 4}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameManage::coutCombo = 0;
        PlayerController* customer = orders({1, 1, 1});
        for (std::size_t i = 0; i < c.serves.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const Serve& s = c.serves[i];
            EXPECT_EQ(serveAfter(s.sinceLast, customer), s.popups);
            EXPECT_EQ(GameManage::coutCombo, s.count);
            EXPECT_EQ(GameManage::coutTimeCombo, 0.0f);
        }
        for (ComboController* p : engine().findObjectsOfType<ComboController>()) engine().destroy(p->gameObject());
        engine().destroy(customer->gameObject());
        frames(1);
    }
}

TEST_F(Combo, TheTimerStandsStillWhilePausedAndTapsThatServeNothingLeaveTheChain) {
    PlayerController* customer = orders({1, 1, 1});
    serveAfter(5, customer);
    step(0.5);
    engine().time().timeScale = 0;
    step(2);
    engine().time().timeScale = 1;
    // An arming tap on a plate nobody wants, then an empty plate: neither counts.
    putHotdog(0, 2, 6);
    tapOn(hotdogPlate(0));
    hotdogPlate(0).idFood = 0;
    tapOn(hotdogPlate(0));
    EXPECT_EQ(GameManage::coutCombo, 1);
    customer->idFood = {1, 1, 1};
    putBurger(0, 2, 1);
    tapOn(burgerPlate(0));
    EXPECT_EQ(GameManage::coutCombo, 2) << "only the unpaused time counts";
}

}  // namespace
