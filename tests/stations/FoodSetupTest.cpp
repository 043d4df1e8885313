// Restaurant 1's per-level food set-up: the stations its food tiers show, and the kitchen tutorial's spawn.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "engine/Canvas.h"
#include "hud/TutorialController.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "stations/FoodManage.h"
#include "support/Harness.h"

namespace {

using GS = GameSetting;

// Runs a FoodManage set-up over bare objects and reads back what it changed in the scene. The
// level's tiers and the stored tutorial key are its input and must be written before the component
// becomes active. The constructor stores the key, so the tier test gets no tutorial, and the two
// tutorial tests delete it again before they add the component. The log is captured because the
// missing-template test reads its result from there.
class FoodSetupTest : public test::Harness {
protected:
    FoodSetupTest() {
        plat::Log::setQuiet(true);
        plat::Log::startCapture();
        plat::Log::clearCapture();
        plat::SettingsStore::current().setInt("TutorialCheese", 1);
    }
    ~FoodSetupTest() override { plat::Log::stopCapture(); }

    // A set-up over hidden stations, activated with the level's tiers; the names of the stations it shows.
    std::set<std::string> shownFor(int food1, int food2, int food3) {
        // The tiers are static, so they outlast a call and are written before the activation below
        // reads them.
        GS::FoodID1 = food1, GS::FoodID2 = food2, GS::FoodID3 = food3;
        eng::GameObject* root = make("Kitchen");
        // The root is hidden while its fields are filled. A set-up that ran as soon as the
        // component was added would find empty station references.
        root->setActive(false);
        auto* setup = root->addComponent<FoodManage>();
        for (auto [field, name] : std::vector<std::pair<eng::Ref<eng::GameObject>*, const char*>>{
                 {&setup->_hotdog1, "hotdog1"}, {&setup->hotdog2, "hotdog2"}, {&setup->Tomato, "Tomato"},
                 {&setup->Tuongca, "Tuongca"}, {&setup->Lectuce, "Lectuce"}, {&setup->Chesse, "Chesse"},
                 {&setup->Potato, "Potato"}, {&setup->Machine, "Machine"}}) {
            // A station starts inactive, so one that is active afterwards was switched on by the
            // set-up.
            eng::GameObject* o = root->createChild(name);
            o->setActive(false);
            *field = o;
        }
        // The set-up runs inside this call. The loop below reads the result with no frame in
        // between.
        root->setActive(true);
        std::set<std::string> shown;
        for (std::size_t i = 0; i < root->childCount(); ++i)
            if (root->child(i)->activeSelf()) shown.insert(root->child(i)->name());
        // The frame after the destroy lets the root go before the next case builds another one
        // under the same name.
        engine().destroy(root);
        frames(1);
        return shown;
    }
};

TEST_F(FoodSetupTest, TheFoodTiersShowTheirStations) {
    using Names = std::set<std::string>;
    struct Case {
        int food1, food2, food3;
        Names shown;
    };
    // Burger tiers 1 to 3 add up, so tier 2 shows the tomato and the lettuce. A tier above its
    // line's highest shows nothing: 4 for the first line, 3 for the second, 2 for the third.
    const std::vector<Case> cases{
        {0, 0, 0, {}},
        {1, 0, 0, {"Tomato"}},
        {2, 0, 0, {"Tomato", "Lectuce"}},
        {3, 0, 0, {"Tomato", "Lectuce", "Chesse"}},
        {4, 0, 0, {}},
        {0, 1, 0, {"hotdog1", "hotdog2"}},
        {0, 2, 0, {"hotdog1", "hotdog2", "Tuongca"}},
        {0, 3, 0, {}},
        {0, 0, 1, {"Potato", "Machine"}},
        {0, 0, 2, {}},
        {3, 2, 1, {"Tomato", "Lectuce", "Chesse", "hotdog1", "hotdog2", "Tuongca", "Potato", "Machine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.food1 << " " << c.food2 << " " << c.food3);
        EXPECT_EQ(shownFor(c.food1, c.food2, c.food3), c.shown);
    }
    EXPECT_TRUE(FoodManage::instance.get() == nullptr);  // its scene is gone
}

TEST_F(FoodSetupTest, TheTutorialIsSpawnedUnderTheCanvasUntilItsKeyExists) {
    make("Canvas")->addComponent<eng::Canvas>();
    engine().resources().registerTemplate("Prefab/Tutorial/Tutorial", [] { return eng::GameObject::make("Tutorial"); });
    plat::SettingsStore::current().deleteKey("TutorialCheese");
    // The pass without the key comes first. It destroys its tutorial, so a tutorial found in the
    // second pass could come only from that pass.
    for (bool keyStored : {false, true}) {
        SCOPED_TRACE(keyStored);
        if (keyStored) plat::SettingsStore::current().setInt("TutorialCheese", 1);
        eng::GameObject* level = make("Level");
        level->addComponent<FoodManage>();
        frames(1);
        eng::GameObject* tutorial = find("Canvas/Tutorial");
        EXPECT_EQ(tutorial != nullptr, !keyStored);
        if (tutorial) {
            // The spawned object sits at the canvas origin at its own full scale, whatever
            // transform it had before it was parented.
            EXPECT_EQ(tutorial->transform().localScale, eng::Vec3::one());
            EXPECT_EQ(tutorial->transform().localPosition, eng::Vec3{});
            engine().destroy(tutorial);
        }
        engine().destroy(level);
        frames(1);
    }
}

// No template is registered here, so the spawn has nothing to build. The set-up must survive that
// and name the missing path in the log.
TEST_F(FoodSetupTest, AMissingTutorialTemplateOnlyLogs) {
    make("Canvas")->addComponent<eng::Canvas>();
    plat::SettingsStore::current().deleteKey("TutorialCheese");
    make("Level")->addComponent<FoodManage>();
    frames(2);
    EXPECT_EQ(find("Canvas/Tutorial"), nullptr);
    EXPECT_TRUE(plat::Log::contains("Prefab/Tutorial/Tutorial"));
}

}  // namespace
