// Side portions, drink machines and glasses show the pictures of their restaurant's upgrade levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "engine/Image.h"
#include "stations/Fried.h"
#include "stations/GlassControl.h"
#include "stations/GlassControl1.h"
#include "stations/GlassControl3.h"
#include "stations/GlassControl4.h"
#include "stations/Soda.h"
#include "support/Harness.h"

namespace {

using GS = GameSetting;

// Checks which picture each station skin puts on its image for a given level number and upgrade
// level. Each check builds an inactive object with a known starting picture, activates it, runs a
// frame and reads the path back. Getting "scene" back means that the skin left the image alone.
class StationSkinsTest : public test::Harness {
protected:
    // The upgrade levels are static and outlive a test, so they start from 1 here and a test
    // raises only those it is about.
    StationSkinsTest() {
        GS::FriedUp = GS::SodaUp = 1;
        GS::NachoUp = GS::Soda2Up = GS::R3_Soda2Up = GS::R4_Soda2Up = GS::R5_Soda2Up = GS::R5_NachoUp = 1;
        GS::R7_Soda2Up = GS::R7_NachoUp = 1;
    }
    // The picture an image carrying the skin shows once it ran, starting from "scene".
    template <class Skin>
    std::string pictureOf(int level) {
        GS::Num_Levels = level;
        eng::GameObject* o = make("Station");
        o->setActive(false);
        auto* image = o->addComponent<eng::Image>();
        image->sprite.path = "scene";
        auto* skin = o->addComponent<Skin>();
        // Only skins with an imageGlass member are handed the image, and this must happen before
        // activation.
        if constexpr (requires { skin->imageGlass; }) skin->imageGlass = image;
        o->setActive(true);
        frames(1);
        std::string path = image->sprite.path;
        // The path is copied first, since the image goes with its object.
        engine().destroy(o);
        frames(1);
        return path;
    }
};

TEST_F(StationSkinsTest, SidePortionsFollowTheirIngredientLevel) {
    GS::FriedUp = 2;
    GS::R5_NachoUp = 3;
    // Differs from the nacho's level 3, so the Up3 path below proves that the machine's own level
    // is not used.
    GS::R5_MachineNachoUp = 1;
    EXPECT_EQ(pictureOf<Fried>(12), "Upgrade/Up2/fried");
    EXPECT_EQ(pictureOf<Fried>(50), "Restaurant2/Up1/nacho");
    EXPECT_EQ(pictureOf<Fried>(170), "Downloaded Map2/Restaurant5/Up3/nacho");
    EXPECT_EQ(pictureOf<Fried>(281), "scene");
}

TEST_F(StationSkinsTest, TheDrinkMachineFollowsItsRestaurantsDrinkLevel) {
    // At drink level 1 restaurant 1 keeps the scene's picture; from restaurant 2 on, level 1
    // already has its own.
    EXPECT_EQ(pictureOf<Soda>(3), "scene");
    GS::SodaUp = 2;
    EXPECT_EQ(pictureOf<Soda>(3), "Upgrade/Up2/soda");
    // Restaurant 2 follows its own drink level, not restaurant 1's.
    GS::SodaUp = 3;
    EXPECT_EQ(pictureOf<Soda>(40), "Restaurant2/Up1/tea");
    GS::R4_Soda2Up = 2;
    EXPECT_EQ(pictureOf<Soda>(130), "Restaurant4/Up2/tea");
    EXPECT_EQ(pictureOf<Soda>(250), "Downloaded Map2/Restaurant7/Up1/tea");
    EXPECT_EQ(pictureOf<Soda>(300), "scene");
}

TEST_F(StationSkinsTest, GlassesShowTheEmptyGlassOfTheirRestaurant) {
    GS::SodaUp = 2;
    GS::Soda2Up = 3;
    // Level 200 still gives restaurant 1's glass: this skin and the next two ignore the level
    // number, while GlassControl4 picks its restaurant by it.
    EXPECT_EQ(pictureOf<GlassControl>(200), "Upgrade/Up2/glass0");
    EXPECT_EQ(pictureOf<GlassControl1>(5), "Restaurant2/Up3/tea0");
    EXPECT_EQ(pictureOf<GlassControl3>(5), "Restaurant3/Up1/tea0");
    EXPECT_EQ(pictureOf<GlassControl4>(130), "Restaurant4/Up1/tea0");
    EXPECT_EQ(pictureOf<GlassControl4>(170), "Downloaded Map2/Restaurant5/Up1/tea0");
    for (int level : {5, 50, 100, 290}) EXPECT_EQ(pictureOf<GlassControl4>(level), "scene");
}

}  // namespace
