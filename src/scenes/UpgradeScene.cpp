// The upgrade scenes of restaurants 1 to 7: the map top bar, one tile per product, the purchase popup, the
// scene's music and the way back to the map.
#include <array>
#include <string>

#include "core/BackgroudMusic.h"
#include "core/RestaurantProfile.h"
#include "core/UpgradeManage.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "map/TopBarMap.h"
#include "scenes/MapRewards.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Ui.h"
#include "upgrades/DragProductUpgrade.h"
#include "upgrades/DragProductUpgrade1.h"
#include "upgrades/DragProductUpgrade3.h"
#include "upgrades/DragProductUpgrade4.h"
#include "upgrades/DragProductUpgrade5.h"
#include "upgrades/DragProductUpgrade6.h"
#include "upgrades/DragProductUpgrade7.h"
#include "upgrades/SetInfoProduct.h"
#include "upgrades/SetInfoProduct1.h"
#include "upgrades/SetInfoProduct3.h"
#include "upgrades/SetInfoProduct4.h"
#include "upgrades/SetInfoProduct5.h"
#include "upgrades/SetInfoProduct6.h"
#include "upgrades/SetInfoProduct7.h"
#include "upgrades/TutorialUpgrade.h"
#include "upgrades/UpgradeProducts.h"

namespace scenes {

namespace {

// Builds an upgrade scene as one tree under a canvas, with the layout shared by the restaurants
// and only the tile and popup classes, art, products and captions chosen by number. The popup
// comes first, and each tile is then handed the popup object and its four value texts to fill. A
// tile's child order is fixed, so new children belong after the last one. The guided visit of
// restaurant 1 comes at the end, because it looks up a finished tile and must cover the popup.
constexpr eng::Color kTile{1, 0.97f, 0.9f, 1};
constexpr eng::Color kPriceOn{0.35f, 0.72f, 0.35f, 1};
constexpr eng::Color kShade{0, 0, 0, 0.6f};

// What the player reads on each tile, in the order of the product enumerations.
constexpr std::array<std::string_view, 16> kCaptions1{
    "Grill Pan", "Sausage Pan", "Hot Dog Plate", "Burger Plate", "Burger Bun", "Hot Dog Bun", "Patty", "Sausage",
    "Tomato",    "Ketchup",     "Drink Machine", "Soda",         "Cheese",     "Lettuce",     "Fryer", "Fries"};
// Shared by restaurants 2 to 7. A product's type is the index, so reordering the entries puts
// captions on the wrong tiles.
constexpr std::array<std::string_view, 16> kCaptionsLater{
    "Burrito Pan", "Taco Pan", "Burrito Plate", "Taco Plate", "Burrito", "Taco Shell", "Cheese", "Taco Meat",
    "Guacamole",   "Chilli",   "Yogurt",        "Salad",      "Nachos",  "Soda",       "Nacho Machine",
    "Drink Machine"};

// The class suffix is not the restaurant number throughout: restaurant 1 has none, restaurant 2
// uses 1, and from 3 on they agree. Any number outside 1 to 6 gets the last class.
UpgradeTile* addTile(eng::GameObject* o, int restaurant) {
    switch (restaurant) {
    case 1: return o->addComponent<DragProductUpgrade>();
    case 2: return o->addComponent<DragProductUpgrade1>();
    case 3: return o->addComponent<DragProductUpgrade3>();
    case 4: return o->addComponent<DragProductUpgrade4>();
    case 5: return o->addComponent<DragProductUpgrade5>();
    case 6: return o->addComponent<DragProductUpgrade6>();
    default: return o->addComponent<DragProductUpgrade7>();
    }
}

// Follows the same numbering as addTile; keep the two switches in step so that a restaurant's
// tiles and popup belong together.
UpgradePopup* addPopup(eng::GameObject* o, int restaurant) {
    switch (restaurant) {
    case 1: return o->addComponent<SetInfoProduct>();
    case 2: return o->addComponent<SetInfoProduct1>();
    case 3: return o->addComponent<SetInfoProduct3>();
    case 4: return o->addComponent<SetInfoProduct4>();
    case 5: return o->addComponent<SetInfoProduct5>();
    case 6: return o->addComponent<SetInfoProduct6>();
    default: return o->addComponent<SetInfoProduct7>();
    }
}

// The popup a tile opens, behind it the shade that keeps taps off the tiles; both hidden until a press.
struct Popup {
    eng::GameObject* object;
    UpgradePopup* component;
    // txt1 and txt2 are the upper Now and Next values, txt3 and txt4 the pair in the count row.
    eng::Text *txt1, *txt2, *txt3, *txt4;
};

Popup buildPopup(eng::GameObject* canvas, int restaurant) {
    eng::GameObject* shade = ui::image(canvas, "bgBlack", "Popup/shade", {0, 0}, {1920, 1080}, kShade)->gameObject();
    shade->setActive(false);

    eng::GameObject* popup = ui::image(canvas, "PopupInfo", "Popup/panel", {-1024, 0}, {900, 620}, kTile)->gameObject();
    popup->setActive(false);
    UpgradePopup* info = addPopup(popup, restaurant);
    info->bgBlack = shade;
    info->nameItem = ui::text(popup, "nameItem", "", 60, {0, 220}, {820, 90});
    // A caption column on the left names what each row's two values are.
    constexpr float kCaptionX = -290, kNowX = -30, kArrowX = 120, kNextX = 270;
    ui::text(popup, "Now", "Now", 34, {kNowX, 130}, {220, 50});
    ui::text(popup, "Next", "Next", 34, {kNextX, 130}, {220, 50});
    Popup out{popup, info, nullptr, nullptr, nullptr, nullptr};
    info->valueCaption = ui::text(popup, "Caption", "", 34, {kCaptionX, 60}, {280, 90});
    out.txt1 = ui::text(popup, "txt1", "", 64, {kNowX, 60}, {220, 90});
    ui::text(popup, "Arrow", ">", 64, {kArrowX, 60}, {80, 90});
    out.txt2 = ui::text(popup, "txt2", "", 64, {kNextX, 60}, {220, 90}, kPriceOn);
    // Count tiles show the count above and the rank values (a pan's cook time) here.
    eng::GameObject* row = ui::node(popup, "CountRow", {0, -40}, {820, 90});
    info->countRow = row;
    info->countRowCaption = ui::text(row, "Caption", "", 34, {kCaptionX, 0}, {280, 90});
    out.txt3 = ui::text(row, "txt3", "", 48, {kNowX, 0}, {220, 90});
    ui::text(row, "Arrow", ">", 48, {kArrowX, 0}, {80, 90});
    out.txt4 = ui::text(row, "txt4", "", 48, {kNextX, 0}, {220, 90}, kPriceOn);
    info->priceText = ui::text(popup, "Price", "", 40, {0, -115}, {820, 60});
    ui::button(popup, "btnUpgrade", "Popup/btn-green", "Upgrade", {-170, -220}, {300, 110}, info, "Upgrade");
    ui::button(popup, "btnClose", "Popup/btn-red", "Close", {170, -220}, {300, 110}, info, "Closed");
    ui::modal(popup);
    return out;
}

// One tile: its caption, three level pictures, the prices, the highest-level marker (child 5) and the lock.
void buildTile(eng::GameObject* board, const UpgradeProduct& product, std::string_view caption, eng::Vec2 at,
               int restaurant, const Popup& popup) {
    const eng::Vec2 size{400, 190};
    eng::GameObject* o = ui::image(board, std::string(product.name), "Upgrade/tile", at, size, kTile)->gameObject();
    UpgradeTile* tile = addTile(o, restaurant);
    tile->_type = product.type;
    tile->idProduct = product.idProduct;
    tile->popupInfo = popup.object;
    tile->txt1 = popup.txt1;
    tile->txt2 = popup.txt2;
    tile->txt3 = popup.txt3;
    tile->txt4 = popup.txt4;
    tile->enalbe.path = "Upgrade/price-able";
    tile->disable.path = "Upgrade/price-disable";

    ui::text(o, "Name", std::string(caption), 34, {0, 65}, {380, 50});  // child 0
    const std::string folder(RestaurantProfile::of(restaurant)->artFolder);
    tile->pictures.resize(5);
    for (int i = 0; i < 3; ++i) {  // children 1 to 3
        const bool count = product.pictures == UpgradeProduct::Pictures::Count;
        const std::string sprite = folder + std::to_string(count ? 1 : i + 1) + "/" + std::string(product.art);
        eng::GameObject* picture =
            ui::image(o, "Lv" + std::to_string(i + 1), sprite, {count ? -150.0f + 55 * i : -95.0f, -20}, {90, 90})
                ->gameObject();
        picture->setActive(false);
        if (!product.reduced()) tile->pictures[static_cast<std::size_t>(i)] = picture;
    }
    if (product.reduced()) o->find("Lv1")->setActive(true);  // the drink machine's one picture

    // The price backings take their colour from their picture, which says whether the item can be bought.
    eng::Image* alone = ui::image(o, "objPrice", "Upgrade/price-able", {95, -20}, {190, 80});  // child 4
    tile->objPrice = alone->gameObject();
    ui::image(alone->gameObject(), "Coin", "Icon/coin", {-60, 0}, {50, 50});
    tile->txtPrice = ui::text(alone->gameObject(), "txtPrice", "", 40, {25, 0}, {130, 70}, ui::kPaper);

    eng::GameObject* marker = ui::image(o, "Max", "Upgrade/max", {95, -20}, {190, 80}, {0.95f, 0.7f, 0.2f, 1})->gameObject();
    ui::text(marker, "Text", "MAX", 44, {0, 0}, {190, 80}, ui::kPaper);
    marker->setActive(false);  // child 5: a tile at the highest level takes no press
    tile->pictures[4] = marker;

    eng::GameObject* both = ui::node(o, "objPriceAll", {95, -20}, {190, 80});  // child 6
    both->setActive(false);
    tile->objPriceAll = both;
    eng::Image* coins = ui::image(both, "Coins", "Upgrade/price-able", {-45, 0}, {130, 80});
    ui::image(coins->gameObject(), "Coin", "Icon/coin", {-40, 0}, {40, 40});
    tile->txtPriceCoin = ui::text(coins->gameObject(), "txtPriceCoin", "", 34, {20, 0}, {90, 70}, ui::kPaper);
    eng::GameObject* gems = ui::image(both, "Gems", "Upgrade/gem-price", {65, 0}, {90, 80}, {0.4f, 0.55f, 0.9f, 1})
                                ->gameObject();
    ui::image(gems, "Gem", "Icon/gem", {-22, 0}, {36, 36});
    tile->txtPriceGem = ui::text(gems, "txtPriceGem", "", 34, {18, 0}, {50, 70}, ui::kPaper);

    // The lock stands in the corner left of the caption, clear of even the longest names.
    eng::GameObject* lock = ui::image(o, "Lock", "Upgrade/lock", {-165, 55}, {56, 56})->gameObject();  // child 7
    lock->setActive(false);
    tile->iconLock = lock;
}

// Restaurant 1's guided first visit: each step is a message over a shade that lets only its own button through.
void buildTutorial(eng::GameObject* canvas, const Popup& popup) {
    eng::GameObject* overlay = ui::node(canvas, "Tutorial", {0, 0}, {1920, 1080});
    auto* tutorial = overlay->addComponent<TutorialUpgrade>();
    // Tiles are named after their product, so this needs the board to be filled already and a
    // product called Round_Pan to exist; the result is not checked.
    UpgradeTile* pan = canvas->find("Board/Round_Pan")->getComponent<UpgradeTile>();
    const eng::GameObject* panObject = pan->gameObject();
    // Adds the board's offset to get canvas units, which holds while the board is neither scaled
    // nor rotated. A tile at (-630, 300) on the board at (0, -110) gives (-630, 190).
    const eng::Vec3 panAt = panObject->transform().localPosition + panObject->parent()->transform().localPosition;
    struct Step {
        const char* message;
        eng::Vec2 messageAt;
        const char* button;       // caption of the step's button; empty for a see-through one over `target`
        eng::Vec2 buttonAt, buttonSize;
    };
    // The third step repeats the position and size of the popup's btnUpgrade, so it matches only
    // while the popup is at the canvas centre. Moving that button means changing this entry as
    // well.
    const Step steps[] = {
        {"Welcome to your upgrade shop!\nBetter kitchen things earn more coins.", {0, 80}, "Next", {0, -120}, {300, 110}},
        {"Your second Grill Pan is free.\nTap it!", {0, 320}, "", {panAt.x, panAt.y}, {400, 190}},
        {"Tap Upgrade to get it.", {0, 380}, "", {-170, -220}, {300, 110}},
        {"Now you cook on two pans.\nGood luck in level 5!", {0, 80}, "OK", {0, -120}, {300, 110}},
    };
    for (int i = 0; i < 4; ++i) {
        const Step& s = steps[i];
        eng::GameObject* panel =
            ui::image(overlay, "Tutorial" + std::to_string(i), "Tutorial/shade", {0, 0}, {1920, 1080}, {0, 0, 0, 0.35f})
                ->gameObject();
        panel->setActive(false);
        // Pushed in step order, so the index in this list is the number the buttons pass to
        // SetStep.
        tutorial->Tutorial.push_back(panel);
        ui::image(panel, "Box", "Tutorial/box", s.messageAt, {900, 180}, kTile);
        ui::text(panel, "Text", s.message, 44, s.messageAt, {860, 160});
        eng::Button* b = ui::button(panel, "btnStep", "Tutorial/frame", s.button, s.buttonAt, s.buttonSize);
        if (*s.button) {
            // Step 0 passes 1 to SetStep; the last step has no successor and finishes the tutorial
            // instead.
            b->onClick.bind(tutorial, i == 3 ? "FinishTutorial" : "SetStep", i == 3 ? eng::Arg{} : eng::Arg{i + 1});
            continue;
        }
        // A see-through button over what the step points at: it does that thing, then moves on.
        b->gameObject()->getComponent<eng::Image>()->color = {1, 1, 1, 0.15f};
        if (i == 1) b->onClick.bind(pan, "press");
        // The same call as the popup's own btnUpgrade, which this panel covers.
        if (i == 2) b->onClick.bind(popup.component, "Upgrade");
        b->onClick.bind(tutorial, "SetStep", eng::Arg{i + 1});
        ui::image(panel, "hand", "Tutorial/hand", {s.buttonAt.x + 60, s.buttonAt.y - 80}, {110, 110});
    }
}

}  // namespace

void buildUpgradeScene(eng::Scene& scene, int restaurant) {
    eng::GameObject* canvas = ui::canvas(scene);
    ui::image(canvas, "Background", "Upgrade/background", {0, 0}, {1920, 1080}, {0.78f, 0.88f, 0.95f, 1});
    ui::text(canvas, "Title", "Restaurant " + std::to_string(restaurant) + " upgrades", 64, {0, 370}, {1200, 90});
    eng::GameObject* board =
        ui::image(canvas, "Board", "Upgrade/board", {0, -110}, {1760, 840}, {1, 0.93f, 0.8f, 1})->gameObject();
    TopBarMap* top = buildMapTopBar(canvas);  // the map's, whose counters a purchase refreshes

    // Its back button overlays the whole canvas, so the controller sits under it.
    eng::GameObject* controller = canvas->createChild("UpgradeManage");
    auto* manage = controller->addComponent<UpgradeManage>();
    auto* music = controller->addComponent<eng::AudioSource>();
    music->setLoop(true);
    music->setClip(eng::Engine::get().resources().clip(BackgroudMusic::kMenuTrack));
    manage->audio = music;
    controller->addComponent<BackgroudMusic>()->audioSouce = music;
    ui::button(canvas, "btnBack", "Upgrade/btn-back", "Back", {-820, 370}, {200, 100}, manage, "BackMap");

    // The popup is built before the tiles, which point at it, and drawn above them.
    const Popup popup = buildPopup(canvas, restaurant);
    const auto& captions = restaurant == 1 ? kCaptions1 : kCaptionsLater;
    for (const UpgradeProduct& product : UpgradeProducts::of(restaurant)) {
        const int col = product.type % 4, row = product.type / 4;
        buildTile(board, product, captions[static_cast<std::size_t>(product.type)],
                  {-630.0f + 420 * col, 300.0f - 200 * row}, restaurant, popup);
    }
    // The top bar's free gem, as on the map, over the tiles and the purchase popup.
    buildVideoRewards(canvas, top, nullptr);
    ui::popupsOverControls(canvas);
    if (restaurant == 1) buildTutorial(canvas, popup);
}

}  // namespace scenes
