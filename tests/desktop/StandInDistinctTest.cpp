// Every sprite a kitchen can show, its stand-in drawn by the desktop program with no window: two sprites that
// stand for different things never draw the same pixels. The sprites come from the game's own tables (recipes,
// topping sets, pans, clocks, station skins, order and flight templates, customers) and from the kitchen scenes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopProgram.h"
#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "dishes/DropFood.h"
#include "dishes/FoodCode.h"
#include "dishes/ToppingSet.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "level/LevelFixture.h"
#include "level/MoveOrder.h"
#include "level/OrderKinds.h"
#include "scenes/CustomerTemplate.h"
#include "scenes/FlightTemplate.h"
#include "scenes/OrderTemplate.h"
#include "scenes/SceneTable.h"
#include "stations/CookClock.h"
#include "stations/PanPictures.h"
#include "stations/PlatePictures.h"
#include "stations/StationArt.h"
#include "stations/StationKit.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using GS = GameSetting;

// Sprites the scenes show before the station skins replace them, each with the sprite that replaces it: the
// code has no table that ties them.
const std::map<std::string, std::string> kSceneDefaults{
    {"Kitchen/fries_machine", "Upgrade/Up#/Machine0"},
    {"Kitchen/glass", "empty glass"},
};

// Icons of the menus that stand for the same thing under two names.
const std::map<std::string, std::string> kSameIcons{
    {"MapScreen/heart-on", "Icon/heart"},
    {"MapScreen/btn-plus", "Icon/plus"},
    {"MapScreen/level-lock", "Popup/lock"},
    {"Upgrade/gem-price", "Icon/gem"},
};

// The path with its upgrade level left out: the levels of one item stand for the same thing.
std::string levelFree(const std::string& path) {
    static const std::regex level("/Up[0-9]+/");
    return std::regex_replace(path, level, "/Up#/");
}

class StandInDistinct : public test::LevelFixture {
protected:
    // What each sprite a restaurant shows stands for, by path.
    using Meanings = std::map<std::string, std::string>;

    void add(Meanings& m, const std::string& path, std::string meaning = {}) {
        if (path.empty()) return;
        if (meaning.empty()) meaning = levelFree(path);
        if (auto it = kSceneDefaults.find(path); it != kSceneDefaults.end()) meaning = it->second;
        m.emplace(path, std::move(meaning));
    }
    static std::string item(int r, const char* line, int code) {
        return "restaurant " + std::to_string(r) + " " + line + " " + std::to_string(code);
    }

    // The line and code a food code of restaurant r names, for a served item that carries only its code.
    static std::string itemOfCode(int r, int code) {
        const RestaurantProfile& p = *RestaurantProfile::of(r);
        if (code == p.drinkCode) return item(r, "drink", code);
        if (code == p.sideCode) return item(r, "side", code);
        if (r == 1) {
            for (const DropTarget::Row& row : DropFood::rows())
                if (row.artRestaurant == 0 && row.code == code)
                    return item(r, row.line == DropTarget::Line::First ? "first" : "second", code);
            if (code == DropFood::kBurger.code) return item(r, "first", code);
            if (code == DropFood::kHotdog.code) return item(r, "second", code);
            return {};
        }
        for (const ToppingSet& s : ToppingSet::all()) {
            if (s.burritoCode(r) == code) return item(r, "first", code);
            if (s.tacoCode(r) == code) return item(r, "second", code);
        }
        return {};
    }

    Meanings shownIn(int r) {
        const RestaurantProfile& p = *RestaurantProfile::of(r);
        Meanings m;
        for (int level = 1; level <= 3; ++level) {
            const std::string folder = std::string(p.artFolder) + std::to_string(level);
            if (r == 1) {
                // Plates: the buns, the plain dishes and every topping of the recipe.
                for (const DishStage& s : {DropFood::kBurgerBun, DropFood::kBurger, DropFood::kHotdogBun, DropFood::kHotdog})
                    add(m, folder + std::string(s.picture),
                        s.code ? item(r, s.picture.starts_with("/hd") ? "second" : "first", s.code) : "");
                for (const DropTarget::Row& row : DropFood::rows())
                    if (row.artRestaurant == 0)
                        add(m, folder + std::string(row.picture),
                            item(r, row.line == DropTarget::Line::First ? "first" : "second", row.code));
                for (const PanPictures::Stages* food : PanPictures::restaurant1)
                    for (std::string_view stage : {food->cooking, food->done, food->burnt})
                        add(m, folder + std::string(stage));
            } else {
                for (const ToppingSet& s : ToppingSet::all()) {
                    add(m, folder + std::string(s.burrito.picture), item(r, "first", s.burritoCode(r)));
                    add(m, folder + std::string(s.taco.picture), item(r, "second", s.tacoCode(r)));
                }
                if (p.flow == KitchenFlow::CheeseOnPlate) add(m, folder + std::string(PlatePictures::cheeseOnBase));
                if (p.flow == KitchenFlow::ThreeStageBurrito) add(m, folder + std::string(PlatePictures::meatOnBase));
                else add(m, folder + std::string(PlatePictures::shellOnBase));
            }
        }
        if (r != 1) {
            add(m, std::string(p.baseFolder) + std::string(PlatePictures::burritoBase));
            add(m, std::string(p.baseFolder) + std::string(PlatePictures::tacoBase));
            for (const PanPictures::Stages* food : PanPictures::burritoKitchens)
                for (std::string_view stage : {food->cooking, food->done, food->burnt})
                    add(m, stage.starts_with("/") ? std::string(p.baseFolder) + std::string(stage) : std::string(stage));
        }
        for (const CookClock::Faces& f : {CookClock::kCookingFaces, CookClock::kFastFaces, CookClock::kBurnFaces})
            for (const char* s : {f.face, f.empty, f.full}) add(m, s);

        // Drinks and sides at every upgrade level of the restaurant.
        const GS::Restaurant* fields = GS::restaurant(r);
        for (int level = 1; level <= 3; ++level) {
            if (r == 1) GS::SodaUp = GS::FriedUp = level;
            else fields->level(GS::LevelField::Soda2Up) = fields->level(GS::LevelField::NachoUp) = level;
            add(m, StationArt::fullDrink(p.firstLevel).value_or(""), item(r, "drink", p.drinkCode));
            add(m, StationArt::emptyGlass(r).value_or(""), "empty glass");
            add(m, StationArt::sidePortion(p.firstLevel).value_or(""), item(r, "side", p.sideCode));
        }

        // The pause popup's music button, which starts on the playing look.
        add(m, "Icon/sound", "music playing");
        add(m, "sound-btn-off", "music playing");
        add(m, "sound-btn-on", "music off");

        // The kitchen scene itself, hidden objects and every animator's pictures included.
        resetLevelState();
        GS::Num_Levels = p.firstLevel;
        startLevel(r);
        collect(m, engine().activeScene());

        // What customers show: their moods, the order bubbles and the served items flying to them.
        for (int n = 1; n <= scenes::kCustomerTemplates; ++n) {
            auto customer = scenes::makeCustomerTemplate(n);
            for (auto* a : customer->getComponentsInChildren<eng::Animator>(true)) {
                add(m, a->defaultSprite, "mood none");
                for (const auto& rule : a->rules)
                    add(m, rule.sprite, "mood " + rule.sprite.substr(rule.sprite.rfind('_') + 1));
            }
        }
        for (int n = 1; n <= OrderKinds::count; ++n) {
            auto order = scenes::makeOrderTemplate(r, n);
            const auto kinds = OrderKinds::slots(n);
            for (std::size_t i = 0; i < order->childCount(); ++i) {
                const std::string path = order->child(i)->getComponent<eng::Image>()->sprite.path;
                if (kinds[i] == OrderKinds::Drink) add(m, path, item(r, "drink", p.drinkCode));
                if (kinds[i] == OrderKinds::Side) add(m, path, item(r, "side", p.sideCode));
            }
        }
        for (int n : scenes::flightNumbers(r)) {
            const int code = p.codeBase + n;
            std::string path = MoveOrder::pictureFor(code, p.firstLevel);
            if (path.empty()) path = scenes::makeFlightTemplate(r, n)->getComponent<eng::Image>()->sprite.path;
            add(m, path, itemOfCode(r, code));
        }
        return m;
    }

    void collect(Meanings& m, eng::Scene& scene) {
        for (std::size_t i = 0; i < scene.rootCount(); ++i) {
            eng::GameObject* root = scene.root(i);
            for (auto* image : root->getComponentsInChildren<eng::Image>(true)) add(m, image->sprite.path);
            for (auto* a : root->getComponentsInChildren<eng::Animator>(true)) {
                add(m, a->defaultSprite);
                for (const auto& rule : a->rules) add(m, rule.sprite);
            }
        }
    }

    test::TempFolder folder_;
};

// The hash of the pixels each path's stand-in draws, by path; sprites with an art file are left out, and so are
// sprites that the table gives no picture (plain panels, told apart by their captions), which go to `panels`.
std::map<std::string, std::string> drawnHashes(std::set<std::string>& panels, const std::set<std::string>& paths, const fs::path& dir) {
    const fs::path art = fs::path(GAME_SOURCE_DIR) / "content" / "art";
    const fs::path list = dir / "sprites.txt", hashes = dir / "hashes.txt";
    {
        std::ofstream out(list);
        for (const std::string& path : paths)
            if (!fs::exists(art / (path + ".png"))) out << path << "\n";
    }
    const int code = test::exitCode(std::system((test::quoted(GAME_DESKTOP_EXE) + " --data-dir " +
                                                 test::quoted(std::string(GAME_SOURCE_DIR) + "/content") +
                                                 " --stand-ins " + test::quoted(list.string()) + " >" +
                                                 test::quoted(hashes.string()) + " 2>&1")
                                                    .c_str()));
    EXPECT_EQ(code, 0) << test::readFile(hashes);
    std::map<std::string, std::string> hashOf;
    std::istringstream in(test::readFile(hashes));
    for (std::string line; std::getline(in, line);)
        if (line.size() > 17 && line[16] == ' ') {
            if (line.compare(17, 8, "picture ") == 0) hashOf[line.substr(25)] = line.substr(0, 16);
            if (line.compare(17, 6, "panel ") == 0) panels.insert(line.substr(23));
        }
    return hashOf;
}

// Fails for each picture that sprites of more than one meaning draw.
void expectDistinct(const std::string& where, const std::map<std::string, std::string>& meanings,
                    const std::map<std::string, std::string>& hashOf) {
    std::map<std::string, std::map<std::string, std::string>> byHash;  // picture -> meaning -> a path
    for (const auto& [path, meaning] : meanings)
        if (auto it = hashOf.find(path); it != hashOf.end()) byHash[it->second].emplace(meaning, path);
    for (const auto& [hash, drawn] : byHash) {
        if (drawn.size() < 2) continue;
        std::string clash;
        for (const auto& [meaning, path] : drawn) clash += "\n  " + path + "  (" + meaning + ")";
        ADD_FAILURE() << where << ": these draw the same picture:" << clash;
    }
}

TEST_F(StandInDistinct, SpritesOfDifferentMeaningInOneKitchenNeverDrawAlike) {
    std::map<int, Meanings> shown;
    std::set<std::string> all;
    for (int r = 1; r <= RestaurantProfile::count; ++r) {
        shown[r] = shownIn(r);
        for (const auto& [path, meaning] : shown[r]) all.insert(path);
    }
    std::set<std::string> panels;
    const auto hashOf = drawnHashes(panels, all, folder_.path());
    EXPECT_GE(hashOf.size(), 200u) << "every stand-in drawn";
    // What the game's tables name (foods, pans, clocks, drinks, orders, moods) has a picture of its own.
    for (const auto& [r, meanings] : shown) {
        for (const auto& [path, meaning] : meanings) {
            if (meaning != levelFree(path) || path.find("/Up") != std::string::npos || path.starts_with("clock")) {
                EXPECT_FALSE(panels.contains(path)) << path << " is drawn as a plain panel";
            }
        }
    }
    for (const auto& [r, meanings] : shown) expectDistinct("restaurant " + std::to_string(r), meanings, hashOf);
}

TEST(StandInSheet, DrawsTheListSideBySideInAPictureAndFailsOnAMissingList) {
    test::TempFolder folder;
    const fs::path list = folder.path() / "list.txt", sheet = folder.path() / "sheet.png";
    std::ofstream(list) << "Upgrade/Up1/burger4\nclock2_full\nNo/rule/at-all\n";
    const std::string game = test::quoted(GAME_DESKTOP_EXE) + " --data-dir " +
                             test::quoted(std::string(GAME_SOURCE_DIR) + "/content");
    const fs::path out = folder.path() / "out.txt";
    auto run = [&](const std::string& args) {
        return test::exitCode(std::system((game + " " + args + " >" + test::quoted(out.string()) + " 2>&1").c_str()));
    };
    ASSERT_EQ(run("--stand-ins " + test::quoted(list.string()) + " --stand-in-sheet " + test::quoted(sheet.string())),
              0)
        << test::readFile(out);
    const std::string lines = test::readFile(out);
    EXPECT_NE(lines.find(" picture Upgrade/Up1/burger4\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find(" picture clock2_full\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find(" panel No/rule/at-all\n"), std::string::npos) << lines;
    ASSERT_EQ(test::exitCode(std::system((test::quoted(GAME_DESKTOP_EXE) + " --check-png " +
                                          test::quoted(sheet.string()) + " >" + test::quoted(out.string()))
                                             .c_str())),
              0)
        << test::readFile(out);
    EXPECT_EQ(run("--stand-ins " + test::quoted((folder.path() / "none.txt").string())), 2);
}

// The other scenes: the menu, the two world maps and the upgrade scenes, each with its popups.
class StandInDistinctScenes : public test::Harness {
protected:
    StandInDistinctScenes() { scenes::registerScenes(engine()); }
    test::TempFolder folder_;
};

TEST_F(StandInDistinctScenes, SpritesOfOneSceneNeverDrawAlikeUnlessTheyAreOneItemAtTwoLevels) {
    std::map<std::string, std::map<std::string, std::string>> shown;
    std::set<std::string> all;
    for (const scenes::BuildScene& s : scenes::kBuildScenes) {
        if (s.buildIndex == 0 || s.name.starts_with("Restaurant") || s.name == "SceneGameplay") continue;
        GS::Num_Levels = s.name == "Map2" ? 161 : 1;
        loadScene(s.buildIndex);
        frames(1);
        auto& meanings = shown[std::string(s.name)];
        eng::Scene& scene = engine().activeScene();
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            for (auto* image : scene.root(i)->getComponentsInChildren<eng::Image>(true))
                if (!image->sprite.path.empty()) {
                    const std::string& path = image->sprite.path;
                    auto same = kSameIcons.find(path);
                    meanings.emplace(path, same != kSameIcons.end() ? same->second : levelFree(path));
                    all.insert(image->sprite.path);
                }
    }
    // A tile's price backing shows whether the item's level is reached: both pictures in every upgrade scene.
    for (auto& [name, meanings] : shown)
        if (meanings.contains("Upgrade/price-able") || meanings.contains("Upgrade/price-disable"))
            for (const char* price : {"Upgrade/price-able", "Upgrade/price-disable"}) meanings.emplace(price, price);
    all.insert({"Upgrade/price-able", "Upgrade/price-disable"});
    std::set<std::string> panels;
    const auto hashOf = drawnHashes(panels, all, folder_.path());
    for (const auto& [name, meanings] : shown) expectDistinct(name, meanings, hashOf);
}

}  // namespace
