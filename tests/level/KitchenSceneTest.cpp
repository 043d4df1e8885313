// The kitchen's objects under the names and paths the stations look up, and the drink machine of each level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFixture.h"
#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "engine/Image.h"
#include "stations/Fried.h"

namespace {

using GS = GameSetting;

// Loads the real gameplay scene one restaurant at a time and compares two views of the same
// kitchen: objects found by path below the manager's object, and the references that GameManage
// holds. play() prepares the static level values and starts the scene, and at() then resolves a
// path in it. The tests restart the level inside their loops, so each pass fetches manage() again
// after play() instead of keeping pointers from the scene before.
class KitchenSceneTest : public test::LevelFixture {
protected:
    // The reset has to come first, because it writes Num_Levels = 5 and CokeUp = 1 itself and
    // would undo the two values set here. Both must be in place before startLevel, which builds
    // the kitchen from them.
    void play(int restaurant, int drinkLevel = 1) {
        resetLevelState();
        GS::Num_Levels = RestaurantProfile::of(restaurant)->firstLevel + 5;
        GS::CokeUp = drinkLevel;
        startLevel(restaurant);
    }
    eng::GameObject* at(const std::string& path) { return manage().gameObject()->find(path); }
};

// The expected object is a function and not a pointer because the table is built before any scene
// exists; it is evaluated against the manager of each started level.
struct PathCase {
    const char* path;
    eng::GameObject* (*expected)(GameManage&);
};

// An unset image gives nullptr instead of a dereference, so the comparison with the found object
// decides the result.
eng::GameObject* image(const eng::Ref<eng::Image>& i) { return i ? i->gameObject() : nullptr; }

TEST_F(KitchenSceneTest, StationsAreFoundByThePathsTheirCodeUses) {
    // Plate numbers alternate between the two lists: entry i of the first is btnDish(2i+1) and
    // entry i of the second btnDish(2i+2), so index 2 means btnDish5 and btnDish6. Pan paths count
    // from 1 and their lists from 0, while Fried2 is index 2 in both.
    const PathCase common[] = {
        {"Plates/btnDish1", [](GameManage& m) { return m.ListDish_Bugger[0].get(); }},
        {"Plates/btnDish3", [](GameManage& m) { return m.ListDish_Bugger[1].get(); }},
        {"Plates/btnDish5", [](GameManage& m) { return m.ListDish_Bugger[2].get(); }},
        {"Plates/btnDish2", [](GameManage& m) { return m.ListDish_Hotdog[0].get(); }},
        {"Plates/btnDish4", [](GameManage& m) { return m.ListDish_Hotdog[1].get(); }},
        {"Plates/btnDish6", [](GameManage& m) { return m.ListDish_Hotdog[2].get(); }},
        {"Pans/btnPan2/Clock", [](GameManage& m) { return m.Clock_Round[1].get(); }},
        {"Pans/btnPanSquare3/Clock", [](GameManage& m) { return m.Clock_Square[2].get(); }},
        {"Drinks/Coke1/Coke", [](GameManage& m) { return m.Soda.get(); }},
        {"Drinks/Coke1/Coke/Clock", [](GameManage& m) { return m.ClockCoke.get(); }},
        {"Sides/Machine", [](GameManage& m) { return image(m.Item9); }},
        {"Sides/Machine/Clock", [](GameManage& m) { return m.ClockMachine.get(); }},
        {"Sides/Fried2", [](GameManage& m) { return m.Fried[2].get(); }},
        {"RecycleBin", [](GameManage& m) { return m.RecycleBin.get(); }},
    };
    // The food object under a pan is named differently per restaurant, yet the manager keeps it in
    // the same field: Meat[0] is the "Burrito" child of the round pan in restaurants 2, 4 and 7.
    struct Flow {
        int restaurant;
        const char* roundFood;
        const char* squareFood;
    };
    for (const Flow& f : {Flow{1, "Meat", "Sausage"}, Flow{2, "Burrito", "Meat"}, Flow{4, "Burrito", "Meat"},
                          Flow{7, "Burrito", "Meat"}}) {
        SCOPED_TRACE(testing::Message() << "restaurant " << f.restaurant);
        play(f.restaurant);
        GameManage& m = manage();
        for (const PathCase& c : common) EXPECT_EQ(at(c.path), c.expected(m)) << c.path;
        EXPECT_EQ(at(std::string("Pans/btnPan1/") + f.roundFood), image(m.Meat[0]));
        EXPECT_EQ(at(std::string("Pans/btnPanSquare1/") + f.squareFood), image(m.Sausage[0]));
        // The clock's parent holds the smoke the fryer shows while it runs.
        ASSERT_TRUE(m.ClockMachine);
        eng::GameObject* smoke = m.ClockMachine->parent()->find("Machine/cookingSmoke");
        // Stops here if the path is broken, since the next line dereferences the result.
        ASSERT_NE(smoke, nullptr);
        EXPECT_FALSE(smoke->activeSelf());
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* out = m.Fried[static_cast<std::size_t>(i)].get();
            EXPECT_EQ(out->name(), "Fried" + std::to_string(i));
            // The component's own index has to equal its position in the list, as the object's
            // name does.
            EXPECT_EQ(out->getComponent<Fried>()->index, i);
            EXPECT_FALSE(out->getComponent<eng::Image>()->enabled()) << "an empty output shows no portion";
        }
    }
}

int shownGlasses(const std::vector<eng::GameObject*>& glasses) {
    int n = 0;
    // A glass counts when it and all its parents are active, so a glass inside a hidden machine
    // adds nothing even if its own flag is set.
    for (eng::GameObject* g : glasses) n += g->activeInHierarchy() ? 1 : 0;
    return n;
}

TEST_F(KitchenSceneTest, TheDrinkLevelShowsExactlyTheGlassesThatRefill) {
    for (int restaurant : {1, 2, 7}) {
        for (int level : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "restaurant " << restaurant << ", drink level " << level);
            play(restaurant, level);
            GameManage& m = manage();
            // The glasses of each machine, and the clocks the drink set-up starts at that level.
            const std::vector<eng::GameObject*> byLevel[] = {
                {m.Soda.get()},
                {m.ClockCokeUp1[0]->parent(), m.ClockCokeUp1[1]->parent()},
                {m.ClockCokeUp2[0]->parent(), m.ClockCokeUp2[1]->parent(), m.ClockCokeUp2[2]->parent()}};
            for (int k = 1; k <= 3; ++k) {
                const auto& glasses = byLevel[k - 1];
                // Levels 2 and 3 reach their glasses as the parents of the clocks; the name proves
                // that this parent is the glass and not some other holder.
                for (eng::GameObject* g : glasses) EXPECT_EQ(g->name(), "Coke");
                // At drink level 2 the three passes expect 0, 2 and 0 glasses.
                EXPECT_EQ(shownGlasses(glasses), k == level ? k : 0) << "glasses of level " << k;
            }
            // Two steps up from a clock, past its glass, lies the machine object that is switched
            // for the drink level.
            EXPECT_EQ(m.ClockCoke->parent()->parent(), m.Coke1.get());
            EXPECT_EQ(m.ClockCokeUp1[0]->parent()->parent(), m.Coke2.get());
            EXPECT_EQ(m.ClockCokeUp2[0]->parent()->parent(), m.Coke3.get());
        }
    }
}

}  // namespace
