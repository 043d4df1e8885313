// What a player reads on every screen: each shown text fits its box and is large enough, the pictures and texts
// that share a place on a screen do not cover each other, and controls show their state.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "core/RestaurantProfile.h"
#include "core/SetData.h"
#include "engine/Graphic.h"
#include "engine/Text.h"
#include "engine/UiLayout.h"
#include "level/GameManage.h"
#include "level/LevelPick.h"
#include "map/MapDrag.h"
#include "map/MapFixture.h"
#include "platform/Paths.h"
#include "scenes/OrderTemplate.h"
#include "support/TextLayout.h"
#include "support/TutorialKeys.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// Walks up the parents and puts each name in front, so the result runs from the root down to the
// object, as in "Canvas/TopBar/Coins". That is the form the paths given to find() have, so a
// failure message can be pasted into a test.
std::string pathOf(const eng::GameObject* o) {
    std::string p = o->name();
    for (const eng::GameObject* q = o->parent(); q; q = q->parent()) p = q->name() + "/" + p;
    return p;
}

// Measures real scenes built from the game's own content. The constructor stores a player with
// some progress, and a test that needs another state changes the store before it opens its screen.
class ScreenLayoutTest : public MapFixture {
protected:
    ScreenLayoutTest() {
        plat::Paths::setDataPath(fs::path(GAME_SOURCE_DIR) / "content");
        make("SetData")->addComponent<SetData>()->InitValue();
        storeTutorialsDone(store());
        store().setInt("Levels", 40);
        store().setInt("PlayerCoins", 5000);
        store().setInt("PlayerGems1", 60);
        // With these keys set, both start boosts count as unlocked. The neighbours test deletes
        // startBoost1 again to get the lock on its slot.
        for (const char* boost : {"startBoost1", "startBoost2"}) store().setInt(boost, 1);
        store().setInt("numberNotFire", 2);
    }
    // The data path is set through a static call and outlives the fixture, so it is cleared here;
    // otherwise later tests in the same process would still see this content folder.
    ~ScreenLayoutTest() override { plat::Paths::setDataPath({}); }

    // A level's kitchen as the map opens it, after its first seconds.
    void openKitchen(int level, double seconds = 4) {
        // A failed ASSERT leaves only this helper, not the test that called it. The failure is
        // recorded, but the caller goes on with whatever scene was loaded before.
        ASSERT_GT(LevelPick::prepare(level, LevelQueries::shared()), 0);
        // Restaurants count from 1 and the table from 0: level 31 belongs to restaurant 2, which
        // takes entry 1, build index 6. The upgrade scenes have a table of their own further down.
        static constexpr int kBuildIndex[] = {3, 6, 8, 10, 12, 14, 16};
        loadScene(kBuildIndex[RestaurantProfile::restaurantOf(level) - 1]);
        step(seconds);
    }
    GameManage& level() { return *GameManage::current(); }
    // Switches a panel on directly instead of playing until the game would open it, then lets two
    // seconds pass so that it is measured after its opening.
    void show(const eng::Ref<eng::GameObject>& o) {
        o->setActive(true);
        step(2);
    }

    // Letters smaller than this (in canvas units, two thirds of a pixel each in a 1280x720 window) are hard to read.
    static constexpr float kSmallestReadable = 22;

    // Every shown text on the screen that does not fit its box or is too small to read, one line each.
    std::string textsThatSpill() {
        // Collects all offenders instead of stopping at the first. An empty result means the
        // screen passes, and comparing it with "" prints the whole list on failure.
        std::string out;
        for (const auto& item : eng::UiLayout::drawList(engine())) {
            const auto* text = dynamic_cast<const eng::Text*>(item.graphic);
            // A text that is empty or fully transparent, by its own colour or by the alpha it is
            // drawn with, cannot be seen, so its size and box do not matter.
            if (!text || text->text.empty() || item.alpha <= 0 || text->color.a <= 0) continue;
            const TextLayout l = layoutOf(*text);
            // The size comes from the finished layout, not from the component's setting. The limit
            // of 22 units is about 14.7 pixels in a 1280x720 window. A text can be listed twice,
            // once for its size and once for its box.
            if (l.size < kSmallestReadable)
                out += pathOf(text->gameObject()) + " '" + text->text + "' at size " + std::to_string(l.size) + "\n";
            if (!l.fits) {
                const eng::Rect box = eng::UiLayout::screenRect(text->transform());
                out += pathOf(text->gameObject()) + " '" + text->text + "' " + std::to_string(l.width) + "x" +
                       std::to_string(l.height) + " in " + std::to_string(box.w) + "x" + std::to_string(box.h) + "\n";
            }
        }
        return out;
    }
};

// One entry of the walk below. All entries run in one test on the same engine and store, so open
// has to load its own scene and set whatever progress it depends on.
struct Screen {
    const char* name;
    std::function<void()> open;
};

TEST_F(ScreenLayoutTest, EveryShownTextFitsItsBoxAndIsLargeEnoughToRead) {
    // Progress is stored before the map opens, and it also picks the map: 160 still opens map 1,
    // at its end, while 200 opens map 2.
    auto map = [this](int levels) {
        store().setInt("Levels", levels);
        openMap(levels > 160 ? 2 : 1);
        step(0.5);
    };
    // A failed tap returns from this lambda only. The loop below then measures the bare map, with
    // the failure already recorded under the screen's name.
    auto onMap = [this, map](const char* button) {
        map(40);
        ASSERT_TRUE(tap(button));
        step(1);
    };
    // Opens a restaurant's upgrade scene with progress five levels past the restaurant's first,
    // and then a tile's popup if one is named. For example, upgrade(2, "MachineNacho") loads build
    // index 5 and taps Canvas/Board/MachineNacho.
    auto upgrade = [this](int restaurant, const char* tile) {
        GameSetting::Num_Levels = RestaurantProfile::of(restaurant)->firstLevel + 5;
        static constexpr int kBuildIndex[] = {4, 5, 7, 9, 13, 15, 17};
        loadScene(kBuildIndex[restaurant - 1]);
        frames(2);
        if (*tile) {
            ASSERT_TRUE(tap(std::string("Canvas/Board/") + tile));
            step(0.5);
        }
    };
    // Store changes carry over from one entry to the next. The map lessons are deleted only after
    // the last ordinary map screen, so no other entry opens a map with its tutorial showing. The
    // goal popup is measured at half a second, not the usual four, to catch it while it is up.
    const Screen screens[] = {
        {"main menu", [this] { loadScene(1); frames(2); }},
        {"settings",
         [this] {
             loadScene(1);
             frames(2);
             ASSERT_TRUE(tap("Canvas/btnSetting"));
             step(1);
         }},
        {"map 1", [map] { map(40); }},
        {"map 1 at its end", [map] { map(160); }},
        {"map 2", [map] { map(200); }},
        {"level popup", [this, map] { map(40); button(21)->ClickButton(); step(1.5); }},
        {"boost shop", [onMap] { onMap("Canvas/btnBoostShop"); }},
        {"free rewards", [onMap] { onMap("Canvas/btnFreeRewards"); }},
        {"missions", [onMap] { onMap("Canvas/btnMission"); }},
        {"free gem", [onMap] { onMap("Canvas/TopBar/btnWatchAds"); }},
        {"lives",
         [this, map] {
             map(40);
             bar()->buyHeart->setActive(true);
             step(1);
         }},
        {"upgrade scene", [upgrade] { upgrade(1, ""); }},
        {"upgrade popup, pan", [upgrade] { upgrade(1, "Round_Pan"); }},
        {"upgrade popup, plate", [upgrade] { upgrade(1, "Dish_Bugger"); }},
        {"upgrade popup, patty", [upgrade] { upgrade(1, "Meat"); }},
        {"upgrade popup, drink machine", [upgrade] { upgrade(1, "Coke"); }},
        {"upgrade scene 2", [upgrade] { upgrade(2, ""); }},
        {"upgrade popup, nacho machine", [upgrade] { upgrade(2, "MachineNacho"); }},
        {"map tutorial",
         [this] {
             // The fixture stored the tutorials as done; without these keys the map starts its
             // lessons again.
             for (std::string_view key : kMapLessons) store().deleteKey(key);
             openMap(1);
             frames(2);
         }},
        {"kitchen tutorial",
         [this] {
             store().deleteKey(RestaurantProfile::of(2)->tutorialDay1);
             openKitchen(31, 6);
         }},
        {"kitchen 2", [this] { openKitchen(2); }},
        {"kitchen 33", [this] { openKitchen(33); }},
        {"kitchen 75", [this] { openKitchen(75); }},
        {"kitchen 165", [this] { openKitchen(165); }},
        {"goal popup", [this] { openKitchen(33, 0.5); }},
        {"pause", [this] { openKitchen(33); show(level().popupPause); }},
        {"won", [this] { openKitchen(33); GameSetting::Current_Coins = 60; show(level()._gameWin); }},
        {"lost", [this] { openKitchen(33); show(level()._gameLose); }},
        {"more time", [this] { openKitchen(33); show(level()._CusBuyTime); }},
        {"more customers", [this] { openKitchen(2); show(level()._CusBuy); }},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        s.open();
        // EXPECT rather than ASSERT, so one bad screen does not keep the rest from being measured.
        EXPECT_EQ(textsThatSpill(), "");
    }
}


// The screen rectangle of a shown object's graphic, or of the object.
eng::Rect rectOf(const eng::GameObject* o) { return eng::UiLayout::screenRect(o->transform()); }

// Progress of 40 and 200 covers both maps. Each map is moved through its scroll range, and at each
// stop what lies on it is compared with the controls that stay in place.
TEST_F(ScreenLayoutTest, OnTheMapsNoLevelOrRestaurantLabelScrollsUnderAFixedControl) {
    for (int levels : {40, 200}) {
        SCOPED_TRACE(testing::Message() << "map " << (levels > 160 ? 2 : 1));
        store().setInt("Levels", levels);
        openMap(levels > 160 ? 2 : 1);
        std::vector<eng::GameObject*> fixed;
        for (const char* path : {"Canvas/TopBar", "Canvas/Title", "Canvas/btnFreeRewards", "Canvas/btnMission",
                                 "Canvas/btnBoostShop", "Canvas/Developer/btnResetGame"}) {
            fixed.push_back(find(path));
            ASSERT_NE(fixed.back(), nullptr) << path;
        }
        // What scrolls: every graphic on the ground but the ground itself.
        MapDrag* drag = find("Canvas/Viewport")->getComponent<MapDrag>();
        eng::GameObject* grid = drag->content.get();
        // The grid is placed directly, without a drag gesture, at stops 100 units apart from minX
        // on. The draw list is fetched anew at each stop because the rectangles move with the
        // grid.
        for (float x = drag->minX; x <= drag->maxX; x += 100) {
            grid->transform().localPosition.x = x;
            for (const auto& item : eng::UiLayout::drawList(engine())) {
                const eng::GameObject* o = item.graphic->gameObject();
                // Graphics that sit directly on a child of the grid are passed over. Of a level
                // such as Grid/Level21, only what hangs deeper is compared, for instance
                // Texts/Number.
                if (!o->isChildOf(grid) || o->parent() == grid) continue;
                const eng::Rect r = rectOf(o);
                for (const eng::GameObject* f : fixed)
                    ASSERT_FALSE(overlap(r, rectOf(f))) << pathOf(o) << " under " << pathOf(f) << " at x " << x;
            }
        }
    }
}

// The map's popups stand clear of its fixed buttons, which are drawn over the map (and would cover a popup).
TEST_F(ScreenLayoutTest, TheMapsPopupsLeaveItsFixedButtonsFree) {
    openMap(1);
    const struct {
        const char* opener;  // a shown button that opens it
        const char* panel;
    } popups[] = {{"Canvas/btnBoostShop", "Canvas/BoostShop"},
                  {"Canvas/btnFreeRewards", "Canvas/FreeCoinGem/Panel"},
                  {"Canvas/btnMission", "Canvas/Missions/Panel"},
                  {"Canvas/TopBar/btnWatchAds", "Canvas/WatchAd/Panel"},
                  {"Canvas/Viewport/Offset/Grid/Level21", "Canvas/LevelScreen"}};
    for (const auto& p : popups) {
        SCOPED_TRACE(p.panel);
        // Each popup gets a freshly opened map, because one left open by the round before would
        // block the tap on the next opener.
        openMap(1);
        ASSERT_TRUE(tap(p.opener));
        step(1);
        eng::GameObject* panel = find(p.panel);
        ASSERT_NE(panel, nullptr);
        for (const char* path :
             {"Canvas/TopBar/Coins", "Canvas/TopBar/Gems", "Canvas/TopBar/Lives", "Canvas/btnFreeRewards",
              "Canvas/btnMission", "Canvas/btnMission/Badge", "Canvas/btnBoostShop", "Canvas/Developer/btnResetGame"})
            EXPECT_FALSE(overlap(rectOf(panel), rectOf(find(path)))) << path;
    }
}

// Pictures and texts that share a place on a screen, with what the screen must show for both to be there.
TEST_F(ScreenLayoutTest, NeighboursOnAScreenDoNotCoverEachOther) {
    struct Case {
        const char* screen;
        std::function<void()> open;
        const char* a;  // a text: its letters; or a picture: its rectangle
        const char* b;
    };
    auto map = [this] {
        openMap(1);
        step(0.5);
    };
    auto won = [this] {
        openKitchen(33);
        GameSetting::Current_Coins = 60;
        show(level()._gameWin);
    };
    // The fixture's 40 stored levels decide the first two cases: level 41 is still locked and
    // shows its padlock, while level 21 is open and shows its stars.
    const Case cases[] = {
        {"a locked level's number and its padlock", map, "Canvas/Viewport/Offset/Grid/Level41/Texts/Lock",
         "Canvas/Viewport/Offset/Grid/Level41"},
        {"an open level's number and its stars", map, "Canvas/Viewport/Offset/Grid/Level21/Texts/Number",
         "Canvas/Viewport/Offset/Grid/Level21/Stars"},
        {"a locked boost's price and its lock",
         [this, map] {
             map();
             ASSERT_TRUE(tap("Canvas/btnBoostShop"));
             step(0.5);
         },
         "Canvas/BoostShop/Row4/buttonBuy/Text", "Canvas/BoostShop/Row4/iConLock"},
        {"a locked upgrade's lock and its name",
         [this] {
             // Build index 5 is the second restaurant's upgrade scene. Progress of 31 is early
             // enough there that the nacho machine's tile still carries its lock.
             GameSetting::Num_Levels = 31;
             loadScene(5);
             frames(2);
         },
         "Canvas/Board/MachineNacho/Name", "Canvas/Board/MachineNacho/Lock"},
        {"the missions button's caption and its count", map, "Canvas/btnMission/Text", "Canvas/btnMission/Badge"},
        {"a locked boost slot's caption and its lock",
         [this, map] {
             map();
             store().deleteKey("startBoost1");  // the boost not yet unlocked: its slot shows the lock
             button(21)->ClickButton();
             step(1.5);
         },
         "Canvas/LevelScreen/NotFireBoost/Caption", "Canvas/LevelScreen/NotFireBoost/Lock"},
        {"the won screen's title and its middle star", won, "Canvas/GameController/GameWin/Title",
         "Canvas/GameController/GameWin/imgStar2"},
        {"the won screen's coins and its first star", won, "Canvas/GameController/GameWin/coinIcon",
         "Canvas/GameController/GameWin/imgStar1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        c.open();
        eng::GameObject* a = find(c.a);
        eng::GameObject* b = find(c.b);
        ASSERT_NE(a, nullptr) << c.a;
        ASSERT_NE(b, nullptr) << c.b;
        // A text is measured by its letters, since its box may be much larger than what is drawn
        // in it; two boxes may overlap while nothing on the screen does. An object without a text
        // counts with its whole rectangle.
        auto box = [](const eng::GameObject* o) {
            const auto* t = o->getComponent<eng::Text>();
            return t ? layoutOf(*t).ink : rectOf(o);
        };
        EXPECT_FALSE(overlap(box(a), box(b)));
    }
}

// A selected boost slot is covered by a picture of another colour than the slot's own; an unselected one is not.
TEST_F(ScreenLayoutTest, ASelectedBoostSlotLooksDifferentFromAnUnselectedOne) {
    // Together with the numberNotFire count stored by the fixture, this gives the player some of
    // both boosts, so that either slot can be selected.
    store().setInt("numberDoubleCoin", 3);
    openMap(1);
    auto openPopup = [this] {
        button(21)->ClickButton();
        step(1.5);
    };
    const char* slots[] = {"NotFireBoost", "BoostDoubleCoin"};
    // Judges by what is drawn, not by a flag in the popup: some picture inside the slot must hide
    // it and have a clearly different colour.
    auto looksSelected = [this](const char* name) {
        const eng::GameObject* slot = find(std::string("Canvas/LevelScreen/") + name);
        const eng::Rect r = rectOf(slot);
        const eng::Color own = slot->getComponent<eng::Image>()->color;
        for (const auto& item : eng::UiLayout::drawList(engine())) {
            const eng::GameObject* o = item.graphic->gameObject();
            const eng::Color c = item.graphic->color;
            // Texts do not count as a cover, and neither does a picture whose own alpha times its
            // drawn alpha is below 0.9, since the slot would show through.
            if (!o->isChildOf(slot) || dynamic_cast<const eng::Text*>(item.graphic) || c.a * item.alpha < 0.9f)
                continue;
            const eng::Rect g = rectOf(o);
            // The picture has to reach all four edges of the slot, with one unit of slack at each
            // for rounding.
            const bool covers =
                g.x <= r.x + 1 && g.y <= r.y + 1 && g.x + g.w >= r.x + r.w - 1 && g.y + g.h >= r.y + r.h - 1;
            // Sums the differences of the three channels. Against a white slot, (1, 0.9, 0.9)
            // gives 0.2 and is too close, while (1, 0.8, 0.8) gives 0.4 and counts. The slot's own
            // picture gives 0, so it can never pass as its cover.
            const float difference = std::fabs(c.r - own.r) + std::fabs(c.g - own.g) + std::fabs(c.b - own.b);
            if (covers && difference > 0.3f) return true;
        }
        return false;
    };
    // One digit for each slot in the order of slots: "10" means NotFireBoost is selected and
    // BoostDoubleCoin is not.
    auto selection = [&] {
        std::string out;
        for (const char* s : slots) out += looksSelected(s) ? '1' : '0';
        return out;
    };
    openPopup();
    EXPECT_EQ(selection(), "00");
    const struct {
        const char* tapped;
        const char* shown;
    } taps[] = {{"NotFireBoost", "10"}, {"BoostDoubleCoin", "11"}, {"NotFireBoost", "01"}};
    // The taps build on each other, so their order matters: the first two select a slot each, and
    // the third takes the first selection back, from "11" to "01".
    for (const auto& t : taps) {
        ASSERT_TRUE(tap(std::string("Canvas/LevelScreen/") + t.tapped));
        EXPECT_EQ(selection(), t.shown) << "after a tap on " << t.tapped;
    }
    // The popup closes with BoostDoubleCoin still selected, so "00" after the next opening shows
    // that the selection was dropped and not merely never made.
    LevelScreen::instance->Closed();
    step(1);
    openPopup();
    EXPECT_EQ(selection(), "00") << "each opening starts with no boost selected";
}

// Each row of values in the upgrade popup has a caption beside it, which names what the two values are.
TEST_F(ScreenLayoutTest, TheUpgradePopupNamesWhatEachRowOfValuesHolds) {
    // Each tile is opened in its restaurant's upgrade scene, and the captions of the popup's two
    // value rows are compared with what that kind of tile should show.
    const struct {
        int restaurant;
        const char* tile;
        const char* values;    // "1 > 2" and the like
        const char* countRow;  // the row below, shown for count tiles only; "" for none
    } cases[] = {
        {1, "Round_Pan", "Pans", "Cook time (s)"}, {1, "Dish_Bugger", "Plates", ""},
        {1, "Meat", "Sale price", ""},             {1, "Machine", "Fries per batch", ""},
        {1, "Coke", "Level", "Glasses"},           {2, "MachineNacho", "Level", "Cook time (s)"},
        {2, "Pan_Taco", "Pans", "Cook time (s)"},  {2, "Coke", "Level", "Glasses"},
    };
    static constexpr int kBuildIndex[] = {4, 5};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "restaurant " << c.restaurant << " " << c.tile);
        GameSetting::Num_Levels = 40;
        loadScene(kBuildIndex[c.restaurant - 1]);
        frames(2);
        ASSERT_TRUE(tap(std::string("Canvas/Board/") + c.tile));
        step(0.5);
        const struct {
            std::string caption, value;
            const char* expected;
        } rows[] = {{"Canvas/PopupInfo/Caption", "Canvas/PopupInfo/txt1", c.values},
                    {"Canvas/PopupInfo/CountRow/Caption", "Canvas/PopupInfo/CountRow/txt3", c.countRow}};
        for (const auto& row : rows) {
            eng::GameObject* caption = find(row.caption);
            // An empty expectation means the row must not be there, so find has to return null.
            // The continue also keeps that null pointer from being used below.
            if (!*row.expected) {
                EXPECT_EQ(caption, nullptr) << row.caption;
                continue;
            }
            ASSERT_NE(caption, nullptr) << row.caption;
            const eng::Text& text = *caption->getComponent<eng::Text>();
            EXPECT_EQ(text.text, row.expected);
            EXPECT_TRUE(layoutOf(text).fits);
            const eng::Text& value = *find(row.value)->getComponent<eng::Text>();
            // Compares the letters, not the boxes: a caption may fit its own box and still run
            // into the value beside it.
            EXPECT_FALSE(overlap(layoutOf(text).ink, layoutOf(value).ink)) << value.text;
        }
    }
}

// The kitchen pictures a player matches by eye are big enough to read at 1280x720 (two thirds of a pixel a unit):
// an order's pictures with their topping badges, even in a full bubble, and a drink machine's glass.
TEST_F(ScreenLayoutTest, TheKitchenPicturesAPlayerMatchesAreBigEnoughToRead) {
    openKitchen(14);
    // The order picture is measured on a template built here, without waiting for a customer to
    // order; the glass is measured on the machine in the opened kitchen.
    const auto fullOrder = scenes::makeOrderTemplate(1, 10);
    const eng::Rect shown = rectOf(level().Soda->find("Glass"));
    const eng::Vec2 glass{shown.w, shown.h};  // three pictures: a main, another, a drink
    // The limits are in canvas units: 84 by 110 is about 56 by 73 pixels in a 1280x720 window, and
    // 90 by 130 is about 60 by 87.
    const struct {
        const char* what;
        eng::Vec2 size;
        eng::Vec2 smallest;
    } cases[] = {
        {"an order picture in a full bubble", fullOrder->find("Item0")->transform().size, {84, 110}},
        {"a drink machine's glass", glass, {90, 130}},
    };
    for (const auto& c : cases) {
        EXPECT_GE(c.size.x, c.smallest.x) << c.what;
        EXPECT_GE(c.size.y, c.smallest.y) << c.what;
    }
}

}  // namespace
}  // namespace test
