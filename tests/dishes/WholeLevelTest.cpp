// A whole restaurant-1 level played by hand through the pointer only: buns, patties, tomato and serving, from the
// first customer to the won screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/GameSetting.h"
#include "core/SetData.h"
#include "dishes/ServingHandler.h"
#include "level/LevelFixture.h"
#include "platform/Paths.h"
#include "scenes/LevelTemplates.h"
#include "stations/DragButton.h"

namespace {

using GS = GameSetting;

class WholeLevel : public test::LevelFixture {
protected:
    WholeLevel() {
        // The stations read their sale prices from the shipped level database.
        plat::Paths::setDataPath(std::filesystem::path(GAME_SOURCE_DIR) / "content");
        scenes::registerLevelTemplates(engine().resources());
        // A new player's upgrade levels (the price ranks) and cook times, as the main menu loads them.
        make("SetData")->addComponent<SetData>()->InitValue();
    }
    ~WholeLevel() override { plat::Paths::setDataPath({}); }

    bool waitFor(double seconds, const std::function<bool()>& done) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) frames(1);
        return done();
    }
    // The customer at the counter showing its order, if any.
    PlayerController* ordering() {
        for (PlayerController* c : customers())
            if (c->isOrder && !c->hideOrderBanner && c->gameObject()->compareTag("Player")) return c;
        return nullptr;
    }
    static constexpr const char* kKitchen = "Canvas/GameController/";
    bool tapAt(const std::string& path) { return tap(kKitchen + path); }
};

TEST_F(WholeLevel, TwoBurgerCustomersServedByHandWinTheLevel) {
    // Two customers, one burger each, plain or with tomato; one pan, one plate.
    GS::CUS_NUM = 2, GS::NUM_FOOD = 1, GS::FoodID1 = 1, GS::FoodID2 = 0;
    GS::Round_Pan_Num = GS::Dish_Bugger_Num = 1;
    GS::TimeMeat = 2, GS::TimeSoda = 7;
    GS::STAR1 = 10;  // two burgers and their tips
    startLevel(1);
    auto* pan = manage().Round_Pan[0]->getComponent<DragButton>();
    ServingHandler* plate = manage().ListDish_Bugger[0]->getComponent<ServingHandler>();

    for (int served = 0; served < 2; ++served) {
        SCOPED_TRACE(served);
        PlayerController* c = nullptr;
        ASSERT_TRUE(waitFor(30, [&] { return (c = ordering()) != nullptr; }));
        const int code = c->idFood[0];
        ASSERT_TRUE(code == 1 || code == 2) << code;

        ASSERT_TRUE(tapAt("Supplies/Item3"));  // a bun on the plate
        ASSERT_TRUE(tapAt("Supplies/Item1"));  // a patty on the pan
        ASSERT_TRUE(waitFor(5, [&] { return pan->MeatCompletel; })) << "the patty cooks";
        ASSERT_TRUE(tapAt("Pans/btnPan1"));  // onto the bun
        EXPECT_EQ(plate->idFood, 1);
        if (code == 2) {
            ASSERT_TRUE(drag(std::string(kKitchen) + "Supplies/btnTomato", std::string(kKitchen) + "Plates/btnDish1"));
            EXPECT_EQ(plate->idFood, 2);
        }
        ASSERT_TRUE(tapAt("Plates/btnDish1"));
        EXPECT_EQ(plate->idFood, 0);
        EXPECT_EQ(c->idFood[0], 0) << "served";
        ASSERT_TRUE(waitFor(3, [&] { return c->hideOrderBanner; })) << "leaves served";
    }
    ASSERT_TRUE(waitFor(15, [&] { return shown(manage()._gameWin); }))
        << GS::Current_Coins << " coins, " << GameManage::num_customer << " gone, offer " << shown(manage()._CusBuy);
    EXPECT_GE(GS::Current_Coins, GS::STAR1);
}

}  // namespace
