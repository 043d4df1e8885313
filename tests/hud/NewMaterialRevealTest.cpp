// New-ingredient reveals: the level that brings in a station or ingredient pops it once, with a star effect.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "engine/GameObject.h"
#include "hud/NewMaterialReveal.h"
#include "level/LevelFixture.h"
#include "scenes/StarUpgradeTemplate.h"
#include "stations/BurritoFoodManage.h"
#include "stations/DragButton.h"

namespace {

using GS = GameSetting;
using Names = std::set<std::string>;

struct Reveal {
    int level;
    std::string key;
    Names starred;  // the objects that get a star
};

// Every reveal of the seven restaurants, as a player meets them.
std::vector<Reveal> allReveals() {
    std::vector<Reveal> reveals{
        {3, "OpenHotdog", {"Item2", "Item4"}},  // the sausage supply and the hot-dog buns
        {6, "OpenTuongCa", {"btnTuongca"}},
        {7, "OpenTomato", {"btnTomato"}},
        {8, "OpenPotato", {"btnPotato"}},
        {9, "OpenLectuce", {"btnLectuce"}},
        {13, "OpenChesse", {"btnChesse"}},
        {32, "OpenTaco", {"btnTaco", "Item2"}},  // the taco shells and the taco meat
        {33, "OpenNacho", {"NachoTable"}},
        {34, "OpenGuacaole", {"btnGuacaole"}},
        {35, "OpenChilli", {"Item7"}},  // the chilli stage's supply
        {36, "OpenYorgurt", {"btnYogurt"}},
    };
    for (int r = 3; r <= 7; ++r) {
        const int first = RestaurantProfile::of(r)->firstLevel;
        const std::string prefix = "R" + std::to_string(r) + "_";
        reveals.push_back({first + 1, prefix + "OpenTaco", {"Item6", "Item2"}});
        reveals.push_back({first + 2, prefix + "OpenNacho", {"NachoTable"}});
        reveals.push_back({first + 3, prefix + "OpenChilli", {"btnChilli"}});
        reveals.push_back({first + 4, prefix + "OpenYorgurt", {"btnYogurt"}});
    }
    return reveals;
}

class NewMaterialRevealTest : public test::LevelFixture {
protected:
    NewMaterialRevealTest() { scenes::registerStarUpgradeTemplate(engine().resources()); }

    // Starts a level with every station of its kitchen shown (unless a test lowers the food tiers first).
    void play(int level, bool allTiers = true) {
        GS::Num_Levels = level;
        const int restaurant = RestaurantProfile::restaurantOf(level);
        if (allTiers) {
            GS::FoodID1 = restaurant == 1 ? 3 : 4;
            GS::FoodID2 = restaurant == 1 ? 2 : 1;
            GS::FoodID3 = 1;
        }
        startLevel(restaurant);
        frames(1);
    }

    // The names of the objects of the kitchen that hold a star effect.
    Names starred() {
        Names names;
        collectStarred(findAny("Canvas/GameController"), names);
        return names;
    }

    // The button whose reveal answers to this station kind, or nullptr.
    eng::GameObject* buttonOf(int foodId) {
        for (NewMaterialReveal* r : engine().findObjectsOfType<NewMaterialReveal>())
            if (r->stationKind() == foodId) return r->gameObject();
        return nullptr;
    }

    // The reveal keys of the whole table that are stored.
    Names storedKeys() {
        Names keys;
        for (const Reveal& r : allReveals())
            if (store().hasKey(r.key)) keys.insert(r.key);
        return keys;
    }

    static float scaleOf(const eng::GameObject* o) { return o->transform().localScale.x; }

private:
    static void collectStarred(const eng::GameObject* o, Names& names) {
        if (!o) return;
        for (std::size_t i = 0; i < o->childCount(); ++i) {
            const eng::GameObject* c = o->child(i);
            if (c->name() == "starUpgrade(Clone)") names.insert(o->name());
            collectStarred(c, names);
        }
    }
};

TEST_F(NewMaterialRevealTest, EachRevealPopsItsButtonOnceWithAStarAndStoresItsKeyAtTheStart) {
    Names stored;
    for (const Reveal& r : allReveals()) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        play(r.level);
        stored.insert(r.key);
        EXPECT_EQ(storedKeys(), stored) << "stored at once, and no other reveal's key";
        EXPECT_EQ(store().getInt(r.key, 0), 1);

        const std::optional<NewMaterialReveal::Row> row =
            NewMaterialReveal::rowFor(RestaurantProfile::restaurantOf(r.level), r.level);
        ASSERT_TRUE(row);
        eng::GameObject* button = buttonOf(row->foodId);
        ASSERT_NE(button, nullptr);
        step(5.4);
        EXPECT_FLOAT_EQ(scaleOf(button), 1) << "not before 5.5 s";
        step(0.3);
        EXPECT_GT(scaleOf(button), 1.01f) << "pops";
        step(0.5);
        EXPECT_FLOAT_EQ(scaleOf(button), 1) << "and comes back";
        EXPECT_EQ(starred(), r.starred);

        // Played again, the level reveals nothing.
        play(r.level);
        step(6.5);
        EXPECT_EQ(starred(), Names{});
        EXPECT_FLOAT_EQ(scaleOf(buttonOf(row->foodId)), 1);
    }
}

TEST_F(NewMaterialRevealTest, NothingHappensInALevelWithoutARevealOrWhenItsButtonIsNotInTheKitchen) {
    struct Case {
        int level, ketchupTier;  // FoodID2: 2 shows the ketchup of restaurant 1
    };
    for (const Case c : {Case{5, 2}, Case{31, 1}, Case{71, 1}, Case{76, 1}, Case{280, 1}, Case{6, 1}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        GS::FoodID1 = 3, GS::FoodID2 = c.ketchupTier, GS::FoodID3 = 1;
        play(c.level, false);
        step(7);
        EXPECT_EQ(starred(), Names{});
        EXPECT_EQ(storedKeys(), Names{});
    }
}

TEST_F(NewMaterialRevealTest, TheTacoLineOfRestaurant4PopsTogetherUnderItsOwnKey) {
    store().setInt("R3_OpenTaco", 1);  // restaurant 3's taco reveal, seen already, plays no part here
    play(122);
    EXPECT_TRUE(store().hasKey("R4_OpenTaco"));
    auto* food = engine().findObjectsOfType<BurritoFoodManage>().at(0);
    ASSERT_EQ(food->restaurant(), 4);
    step(5.7);
    EXPECT_GT(scaleOf(food->taco.get()), 1.01f);
    EXPECT_FLOAT_EQ(scaleOf(food->taco.get()), scaleOf(food->meat.get()));
    step(0.5);
    EXPECT_EQ(starred(), (Names{food->taco->name(), food->meat->name()}));
}

TEST_F(NewMaterialRevealTest, PausingDelaysTheRevealAndHoldsItsWayBack) {
    play(6);
    eng::GameObject* ketchup = buttonOf(static_cast<int>(DragButton::Function::TuongCa));
    ASSERT_NE(ketchup, nullptr);
    step(2);
    time().timeScale = 0;
    step(3);
    time().timeScale = 1;
    step(3.4);  // 5.4 s of play
    EXPECT_FLOAT_EQ(scaleOf(ketchup), 1) << "the paused 3 s do not count";
    step(0.3);
    EXPECT_GT(scaleOf(ketchup), 1) << "pops";

    // Paused while it grows: it grows on real time, then waits at full size for the game to go on.
    time().timeScale = 0;
    step(1);
    EXPECT_FLOAT_EQ(scaleOf(ketchup), 1.2f);
    EXPECT_EQ(starred(), Names{});
    time().timeScale = 1;
    step(0.4);
    EXPECT_FLOAT_EQ(scaleOf(ketchup), 1);
    EXPECT_EQ(starred(), Names{ketchup->name()});
}

}  // namespace
