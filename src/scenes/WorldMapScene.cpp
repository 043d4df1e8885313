// The two world maps (build indices 2 and 11): the level buttons on a map that scrolls sideways, the top bar with
// lives, the level popup, the buy-life popup, the upgrade and teleport buttons, the map music and the reward popups.
#include <array>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "core/RestaurantProfile.h"
#include "map/BuyHeart.h"
#include "map/DragSelectLevel.h"
#include "map/HeartControl.h"
#include "map/LevelScreen.h"
#include "map/LoadData.h"
#include "map/MapController.h"
#include "map/MapDrag.h"
#include "map/ResetGame.h"
#include "map/TeleportWorld.h"
#include "map/TeleportWorldBack.h"
#include "map/TopBarMap.h"
#include "scenes/LevelButton.h"
#include "scenes/MapBands.h"
#include "scenes/MapBoosts.h"
#include "scenes/MapRewards.h"
#include "scenes/ObjectSwitch.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Ui.h"

namespace scenes {

namespace {

constexpr int kRows = 5;          // buttons in a column of the path
constexpr float kColumn = 200;    // distance between columns
constexpr float kRowStep = 150;   // distance between buttons in a column
constexpr float kButton = 110;
// The ground runs from above the fixed buttons' band to the top bar; the restaurant labels stand in its strip
// above the first row of levels.
constexpr float kGroundY = 5, kGroundHeight = 830;
constexpr float kLabelY = 383 - kGroundY;

// How a map lays out its levels: the first level it shows, the column of that level's x, and the offset of the
// grid under the screen's centre (the scroll table puts the next level's button there).
struct MapLayout {
    int firstLevel, lastLevel;
    float firstX;
    float viewport;
    float startX;          // the grid's x before any scroll
    float minX, maxX;      // how far a drag moves it
};
constexpr MapLayout kMap1{1, 160, -1400, -1585, 2400, -3400, 2600};
constexpr MapLayout kMap2{161, 280, 0, -2085, 1485, -2900, 1900};

constexpr std::array<eng::Color, 7> kRestaurantColour{{{0.99f, 0.86f, 0.55f, 1},
                                                       {0.98f, 0.72f, 0.55f, 1},
                                                       {0.75f, 0.88f, 0.62f, 1},
                                                       {0.68f, 0.82f, 0.95f, 1},
                                                       {0.86f, 0.76f, 0.95f, 1},
                                                       {0.95f, 0.72f, 0.80f, 1},
                                                       {0.70f, 0.90f, 0.88f, 1}}};

eng::Vec2 buttonAt(const MapLayout& m, int level) {
    int n = level - m.firstLevel;
    int column = n / kRows, row = n % kRows;
    if (column % 2 == 1) row = kRows - 1 - row;  // the path snakes down and up
    return {m.firstX + kColumn * static_cast<float>(column), 300 - kRowStep * static_cast<float>(row)};
}

}  // namespace

// A level button: its picture, a first child holding the lock and the number, and the star picture below.
DragSelectLevel* levelButton(eng::GameObject* parent, int level, eng::Vec2 at) {
    eng::Image* picture = ui::image(parent, "Level" + std::to_string(level), "MapScreen/level-button", at,
                                    {kButton, kButton}, {0.55f, 0.45f, 0.75f, 1});
    eng::GameObject* o = picture->gameObject();
    o->addComponent<eng::Button>();
    eng::GameObject* texts = ui::node(o, "Texts", {0, 0}, {kButton, kButton});
    // A locked button's picture is the padlock: its number stands below it, where an open level shows its stars.
    ui::text(texts, "Lock", std::to_string(level), 30, {0, -78}, {kButton, 40}, ui::kInk);
    ui::text(texts, "Number", std::to_string(level), 44, {0, 0}, {kButton, kButton}, ui::kInk)
        ->gameObject()
        ->setActive(false);
    eng::Image* stars = ui::image(o, "Stars", "MapScreen/0star", {0, -78}, {120, 40});
    stars->raycastTarget = false;
    auto* button = o->addComponent<DragSelectLevel>();
    button->idLevel = level;
    button->imageButton = picture;
    button->star = stars;
    return button;
}

namespace {

// The coloured ground of each restaurant under its levels, with its name and its upgrade button.
void restaurantGround(eng::GameObject* grid, const MapLayout& m, LoadData* list) {
    for (int r = RestaurantProfile::restaurantOf(m.firstLevel); r <= RestaurantProfile::restaurantOf(m.lastLevel);
         ++r) {
        const RestaurantProfile& profile = *RestaurantProfile::of(r);
        float from = buttonAt(m, profile.firstLevel).x - kColumn / 2;
        float to = buttonAt(m, profile.lastLevel).x + kColumn / 2;
        eng::GameObject* ground =
            ui::image(grid, "Restaurant" + std::to_string(r), "MapScreen/ground", {(from + to) / 2, kGroundY},
                      {to - from, kGroundHeight}, kRestaurantColour[static_cast<std::size_t>(r - 1)])
                ->gameObject();
        ui::text(ground, "Name", "Restaurant " + std::to_string(r), 36, {-(to - from) / 2 + 190, kLabelY}, {360, 56});
        // Restaurant 1's upgrades open from the level popup; the others have their own map button.
        static constexpr std::array<const char*, 7> routes{"",
                                                           "ScreenUpgrade1",
                                                           "ScreenUpgrade3",
                                                           "ScreenUpgrade4",
                                                           "ScreenUpgrade5",
                                                           "ScreenUpgrade6",
                                                           "ScreenUpgrade7"};
        if (r > 1)
            ui::button(ground, "btnUpgrade", "MapScreen/btn-upgrade", "Upgrades", {(to - from) / 2 - 150, kLabelY},
                       {240, 60}, list, routes[static_cast<std::size_t>(r - 1)]);
    }
}

}  // namespace

// The top bar: coins, gems, the life panel (the add-life button first, whose picture goes at a full count) and
// the one-gem video button with its cooldown, which opens `watchAd` when there is one.
TopBarMap* buildMapTopBar(eng::GameObject* canvas, eng::GameObject* watchAd) {
    eng::GameObject* bar =
        ui::image(canvas, "TopBar", "MapScreen/top-bar", {0, 480}, {1920, 120}, {0.25f, 0.2f, 0.3f, 0.9f})
            ->gameObject();
    auto* top = bar->addComponent<TopBarMap>();
    eng::GameObject* coins = ui::image(bar, "Coins", "MapScreen/counter", {-720, 0}, {300, 80})->gameObject();
    ui::image(coins, "Icon", "Icon/coin", {-110, 0}, {64, 64});
    top->txtCoins = ui::text(coins, "txtCoins", "0", 44, {30, 0}, {200, 70});
    eng::GameObject* gems = ui::image(bar, "Gems", "MapScreen/counter", {-380, 0}, {300, 80})->gameObject();
    ui::image(gems, "Icon", "Icon/gem", {-110, 0}, {64, 64});
    top->txtGems = ui::text(gems, "txtGems", "3", 44, {30, 0}, {200, 70});

    eng::GameObject* lives = ui::image(bar, "Lives", "MapScreen/bar-panel", {200, 0}, {720, 90})->gameObject();
    ui::button(lives, "btnAddHeart", "MapScreen/btn-plus", "", {320, 0}, {70, 70}, top, "ClickBuyHeart");
    top->txtTimeHeart = ui::text(lives, "txtTimeHeart", "FULL", 40, {210, 0}, {150, 70}, ui::kPaper);
    ui::node(lives, "Spacer", {0, 0}, {0, 0});
    for (int i = 0; i < 5; ++i)
        top->Heart[static_cast<std::size_t>(i)] = ui::image(lives, "Heart" + std::to_string(i + 1), top->heart_on,
                                                            {-300.0f + 90.0f * static_cast<float>(i), 0}, {76, 76});
    // The heart that flies off the icons after a lost level; children 3 to 7 above are the icons.
    auto* fly = lives->addComponent<HeartControl>();
    eng::Image* heart = ui::image(lives, "HeartFly", top->heart_on, {0, 0}, {76, 76});
    heart->raycastTarget = false;
    heart->gameObject()->setActive(false);
    fly->heartAnimation = heart->gameObject();

    // The one-gem video: the button opens its popup; while the cooldown runs it shows the time instead.
    eng::Button* video = ui::button(bar, "btnWatchAds", "MapScreen/btn-video", "Free gem", {700, 0}, {260, 80});
    if (watchAd) {
        auto* open = video->gameObject()->addComponent<ObjectSwitch>();
        open->show.push_back(watchAd);
        video->onClick.bind(open, "Switch");
    }
    top->WatchAdsPopup = video;
    eng::GameObject* delay = ui::image(bar, "DelayTimePopup", "MapScreen/video-wait", {700, 0}, {260, 80},
                                       {0.4f, 0.4f, 0.45f, 1})
                                 ->gameObject();
    top->DelayTimePopup = delay;
    top->TimeWatchAds = ui::text(bar, "TimeWatchAds", "05:00", 40, {700, 0}, {260, 80}, ui::kPaper);
    return top;
}

namespace {

// A full-screen layer that dims the map and takes its taps while a popup is open.
eng::Image* backdrop(eng::GameObject* parent, const char* name) {
    eng::Image* dim = ui::image(parent, name, "Popup/dim", {0, 0}, {1920, 1080}, {0, 0, 0, 0.55f});
    return dim;
}

LevelScreen* levelPopup(eng::GameObject* canvas, LoadData* list) {
    eng::Image* blue = backdrop(canvas, "Blue");
    blue->setEnabled(false);
    eng::GameObject* popup =
        ui::image(canvas, "LevelScreen", "level-panel-R1", {0, kLevelPopupY}, {1000, 860}, {1, 0.97f, 0.9f, 1})
            ->gameObject();
    auto* screen = popup->addComponent<LevelScreen>();
    screen->blue = blue;
    screen->bgLvlSelect = popup;
    screen->audio = popup->addComponent<eng::AudioSource>();
    screen->txtLevel = ui::text(popup, "txtLevel", "LEVEL 1", 64, {0, 320}, {800, 90});
    screen->levelText = ui::text(popup, "levelText", "Level 1", 36, {0, 250}, {600, 60});
    for (int k = 0; k < 3; ++k) {
        eng::Image* s = ui::image(popup, "Star" + std::to_string(k + 1), "Star/tran",
                                  {-140.0f + 140.0f * static_cast<float>(k), k == 1 ? 160.0f : 140.0f}, {110, 110});
        screen->star[static_cast<std::size_t>(k)] = s;
    }
    eng::GameObject* goal = ui::node(popup, "Goal", {0, 10}, {900, 120});
    ui::text(goal, "Caption", "Goal", 36, {-360, 0}, {160, 60});
    screen->imgConis = ui::image(goal, "imgConis", "Icon/coin", {-240, 0}, {80, 80});
    screen->goldText = ui::text(goal, "goldText", "0", 48, {-140, 0}, {140, 70});
    screen->imgPlus = ui::image(goal, "imgPlus", "Icon/plus", {-40, 0}, {50, 50});
    screen->imgIcon = ui::image(goal, "imgIcon", "Icon/no-angry", {40, 0}, {80, 80});
    screen->imgFinish = ui::image(goal, "imgFinish", "Icon/people-icon", {180, 0}, {80, 80});
    screen->finish = ui::text(goal, "finish", "0", 48, {290, 0}, {140, 70});
    for (int r = 1; r <= RestaurantProfile::count; ++r) {
        eng::GameObject* panel = ui::image(popup, "R" + std::to_string(r) + "_Prefab",
                                           "MapScreen/restaurant" + std::to_string(r), {0, -110}, {600, 100},
                                           kRestaurantColour[static_cast<std::size_t>(r - 1)])
                                     ->gameObject();
        ui::text(panel, "Name", "Restaurant " + std::to_string(r), 44, {0, 0}, {560, 90});
        panel->setActive(r == 1);
        screen->R_Prefab[static_cast<std::size_t>(r - 1)] = panel;
    }
    ui::button(popup, "btnPlay", "Popup/btn-green", "Play", kLevelPlayAt, {300, 110}, screen, "Play");
    eng::GameObject* upgrade =
        ui::button(popup, "btnUpgrade", "Popup/btn-upgrade", "Upgrade", kLevelUpgradeAt, {300, 110}, list,
                   "ScreenUpgrade")
            ->gameObject();
    screen->buttonUpgrade = upgrade;
    eng::GameObject* lock = ui::image(popup, "lockUpgrade", "Popup/lock", kLevelUpgradeAt, {300, 110})->gameObject();
    lock->setActive(false);
    screen->lockUpgrade = lock;
    ui::button(popup, "btnClose", "Popup/btn-close", "X", {450, 350}, {90, 90}, screen, "Closed");
    eng::GameObject* scores = ui::node(popup, "highScores", {0, 0}, {10, 10});
    screen->highScores = scores;
    eng::GameObject* fb = ui::node(popup, "btnFacebook", {0, 0}, {10, 10});
    screen->btnFacebook = fb;
    eng::GameObject* fbPanel = ui::node(popup, "FBFunctions", {0, 0}, {10, 10});
    fbPanel->setActive(false);
    screen->_FBFunctions = fbPanel;
    ui::modal(popup);
    buildBoostSlots(popup);
    popup->setActive(false);
    return screen;
}

BuyHeart* buyHeartPopup(eng::GameObject* canvas, eng::GameObject* levelScreen) {
    eng::GameObject* heart = ui::node(canvas, "BuyHeart", {0, 0}, {1920, 1080});
    // The dim is part of the popup: it takes the map's taps while the popup is open and goes with it.
    backdrop(heart, "Dim");
    eng::GameObject* panel =
        ui::image(heart, "Panel", "Popup/panel", {0, 0}, {900, 600}, {1, 0.97f, 0.9f, 1})->gameObject();
    auto* buyHeart = heart->addComponent<BuyHeart>();
    ui::text(panel, "Title", "Lives", 64, {0, 220}, {800, 90});
    buyHeart->content = ui::text(panel, "content", BuyHeart::kAskText, 38, {0, 90}, {820, 160});
    ui::button(panel, "btnYes", "Popup/btn-green", "Yes (5 gems)", {-190, -80}, {330, 110}, buyHeart, "Buy1Heart");
    buyHeart->watchVideoForHeart = ui::button(panel, "btnWatch", "Popup/btn-green", "Watch & Play", {190, -80},
                                              {330, 110}, buyHeart, "watchAndPlay");
    eng::GameObject* wait = ui::node(panel, "timePopup", {110, -190}, {220, 60});
    ui::text(wait, "Caption", "Next video in", 30, {0, 0}, {220, 60});
    wait->setActive(false);
    buyHeart->timePopup = wait;
    buyHeart->TimeWatchAdsForHeart = ui::text(panel, "TimeWatchAdsForHeart", "05:00", 34, {290, -190}, {140, 60});
    ui::button(panel, "btnClose", "Popup/btn-close", "X", {400, 250}, {90, 90}, buyHeart, "ClosedPopup");
    buyHeart->_levelScreenOpen = levelScreen;
    ui::modal(heart);
    heart->transform().localScale = {0, 0, 0};
    heart->setActive(false);
    return buyHeart;
}

}  // namespace

void buildWorldMapScene(eng::Scene& scene, int map) {
    const MapLayout& layout = map == 1 ? kMap1 : kMap2;
    eng::GameObject* canvas = ui::canvas(scene);
    ui::image(canvas, "Background", map == 1 ? "MapScreen/map1" : "Downloaded Map2/map2", {0, 0}, {1920, 1080},
              map == 1 ? eng::Color{0.62f, 0.84f, 0.55f, 1} : eng::Color{0.55f, 0.75f, 0.9f, 1});

    // The scrolled map: dragging anywhere on it moves the grid.
    eng::Image* view = ui::image(canvas, "Viewport", "MapScreen/viewport", {0, 0}, {1920, 1080}, {1, 1, 1, 0});
    eng::GameObject* viewport = view->gameObject();
    // The viewport's own picture stays under the screen; its grid sits off the centre by the layout's offset.
    eng::GameObject* offset = ui::node(viewport, "Offset", {layout.viewport, 0}, {0, 0});
    eng::GameObject* grid = ui::node(offset, "Grid", {layout.startX, 0}, {100, 100});
    auto* drag = viewport->addComponent<MapDrag>();
    drag->content = grid;
    drag->minX = layout.minX;
    drag->maxX = layout.maxX;

    eng::GameObject* listObject = canvas->createChild("LevelList");
    auto* list = listObject->addComponent<LoadData>();
    list->grid = grid;
    list->MAP_NR = map;
    restaurantGround(grid, layout, list);

    // Both lists start at level 1; the second map keeps the first map's levels as hidden buttons.
    eng::GameObject* earlier = nullptr;
    if (layout.firstLevel > 1) {
        earlier = ui::node(grid, "EarlierLevels", {0, 0}, {0, 0});
        earlier->setActive(false);
    }
    for (int level = 1; level <= layout.lastLevel; ++level) {
        bool here = level >= layout.firstLevel;
        list->Drag_Level.push_back(
            levelButton(here ? grid : earlier, level, here ? buttonAt(layout, level) : eng::Vec2{0, 0}));
    }

    // The ways between the maps, and what lies past the last level.
    if (map == 1) {
        eng::GameObject* gate = ui::node(grid, "Teleport", {buttonAt(layout, 160).x + 240, 0}, {240, 240});
        auto* teleport = gate->addComponent<TeleportWorld>();
        ui::button(gate, "btnTeleport", "MapScreen/teleport", "World 2 >", {0, 0}, {300, 120}, teleport, "NextScene");
    } else {
        eng::GameObject* gate = ui::node(grid, "TeleportBack", {buttonAt(layout, 161).x - 240, 0}, {240, 240});
        auto* teleport = gate->addComponent<TeleportWorldBack>();
        ui::button(gate, "btnTeleport", "MapScreen/teleport", "< World 1", {0, 0}, {300, 120}, teleport,
                   "NextScene");
    }

    // The map's music and its ambience.
    // The map controller holds the map tutorial, drawn over everything.
    eng::GameObject* controller = ui::node(canvas, "MapController", {0, 0}, {1920, 1080});
    auto* map_ = controller->addComponent<MapController>();
    map_->audioMap = controller->addComponent<eng::AudioSource>();
    map_->audioMap->setLoop(true);
    map_->audioWave = controller->addComponent<eng::AudioSource>();
    map_->audioWave->setLoop(true);
    if (map == 2)
        ui::button(grid, "btnComingSoon", "MapScreen/coming-soon", "More soon", {buttonAt(layout, 280).x + 260, 0},
                   {300, 120}, map_, "callComingSoon");

    ui::text(canvas, "Title", map == 1 ? "World 1" : "World 2", 56, {300, kMapControlsY}, {400, kMapControlHeight},
             ui::kPaper);
    eng::GameObject* dev = ui::node(canvas, "Developer", {-260, kMapControlsY}, {300, kMapControlHeight});
    ui::button(dev, "btnResetGame", "MainMenu/btn-small", "Reset Game", {0, 0}, {260, 70},
               dev->addComponent<ResetGame>(), "ReSetgame");

    TopBarMap* top = buildMapTopBar(canvas);
    LevelScreen* screen = levelPopup(canvas, list);
    map_->levelScreen = screen->gameObject();
    BuyHeart* buyHeart = buyHeartPopup(canvas, screen->gameObject());
    top->buyHeart = buyHeart->gameObject();
    buildMapRewards(canvas, top, buyHeart, map_);
    buildBoostShop(canvas);
    ui::popupsOverControls(canvas, canvas->find("Blue"));
    // The map tutorial, which the controller makes, covers everything.
    controller->setAsLastSibling();
}

}  // namespace scenes
