// The restaurant-1 tutorial's panels: each dims the level and lets through the one thing its step asks for.
#include "scenes/TutorialTemplate.h"

#include <array>
#include <string>

#include "dishes/DishComponents.h"
#include "dishes/ServingHandler.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "hud/TutorialController.h"
#include "hud/TutorialOff.h"
#include "level/HandPointer.h"
#include "scenes/LevelPalette.h"
#include "scenes/TutorialLift.h"
#include "scenes/TutorialPanel.h"
#include "scenes/Ui.h"
#include "scenes/kitchen/KitchenParts.h"
#include "stations/DragButton.h"

namespace scenes {

namespace {

using eng::GameObject;
using eng::Vec2;

constexpr const char* kLevel = "Canvas/GameController/";
// Captions stand on the counter, between the kitchen and the customers with their orders; the coin step's
// rises above the counter, whose pile it points at, once its customer has left.
constexpr Vec2 kCaptionAt{0, -5};
constexpr Vec2 kHighCaptionAt{0, 300};
constexpr Vec2 kOkAt{0, -150};

std::string inLevel(const char* path) { return std::string(kLevel) + path; }

// The burger on a stand-in plate, and the plate; it is served like the level's first plate, which it covers.
GameObject* standInPlate(GameObject* panel) {
    GameObject* plate = ui::image(panel, "btnDish1", KitchenParts::kEmptyPlate, {}, KitchenParts::kStationSize)->gameObject();
    ui::drawn(ui::image(plate, "Burger", {}, {}, {120, 80}), "Upgrade/Up1/burger2");
    ServingHandler* serving = DishComponents::addServingHandler(*plate, 1);
    serving->_listFoodOrder = ServingHandler::ListFood::BurgerOrder;
    serving->PanMeatID = 0;
    pointAt(plate, {});
    return plate;
}

GameObject* standInGlass(GameObject* panel) {
    GameObject* glass = ui::image(panel, "Coke", {}, {}, KitchenParts::kGlassSize, palette::kGlass)->gameObject();
    ui::drawn(ui::image(glass, "Glass", {}, {}, KitchenParts::kGlassSize), "Kitchen/glass");
    DishComponents::addServingHandler(*glass, 1)->_listFoodOrder = ServingHandler::ListFood::Coke;
    pointAt(glass, {});
    return glass;
}

// A round pan holding a patty; step 11 burns it.
GameObject* burntPan(GameObject* panel) {
    GameObject* pan = ui::image(panel, "btnPanT1", KitchenParts::kEmptyPan, {}, KitchenParts::kStationSize)->gameObject();
    ui::drawn(ui::image(pan, "Meat", {}, {}, {120, 80}), "Upgrade/Up1/meat3");
    auto* station = pan->addComponent<DragButton>();
    station->FoodID = DragButton::Function::PanMeat;
    station->PanMeatID = 0;
    pointAt(pan, {});
    return pan;
}

eng::Button* okButton(GameObject* panel, const char* caption = "OK") {
    return ui::button(panel, "btnOk", {}, caption, kOkAt, {260, 100});
}

// An info panel's close control: it stores the panel's key.
void closeControl(GameObject* panel, int step, const char* key) {
    auto* off = panel->addComponent<TutorialOff>();
    off->step = step;
    off->styleStep = key;
    okButton(panel)->onClick.bind(off, "OffTutorial");
}

// What each info panel tells, by its step.
constexpr std::array<const char*, 12> kInfoCaptions{
    "This level has a time limit:\nreach the goal before the clock runs out.",
    "Serve customers quickly:\nevery happy customer counts.",
    "Count the dishes:\nevery dish you serve counts.",
    "Nobody may leave hungry:\none unserved customer loses the level.",
    "Nothing may burn:\none burnt patty or sausage loses the level.",
    "Nothing may go in the bin:\nthrowing food away loses the level.",
    "Hot dogs! Tap the sausage, then the\nhot-dog bun, then the cooked sausage.",
    "Ketchup! Drag it onto a hot dog.",
    "Tomato! Drag it onto a burger.",
    "Fries! Tap the potatoes, then serve the fries.",
    "Lettuce! Drag it onto a burger.",
    "Cheese! Drag it onto a burger.",
};
constexpr int kFirstInfoStep = 14;
// The close controls of panels 13 to 19 carry steps 12 to 18, which pick their keys themselves.
constexpr int kLastFixedKeyPanel = 19;

}  // namespace

std::unique_ptr<GameObject> makeTutorialTemplate() {
    auto root = GameObject::make("Tutorial");
    root->transform().size = {1920, 1080};
    GameObject* overlay = root.get();
    auto* tutorial = overlay->addComponent<TutorialController>();
    // A clear blocker under the panels: an info tutorial waits for the goal popup before it shows its panel,
    // and a tap on a station meanwhile would move the tutorial to that station's kitchen step.
    ui::image(overlay, "Blocker", {}, {}, {1920, 1080}, {0, 0, 0, 0})->gameObject()->transform().stretch = true;

    std::array<const char*, TutorialController::kPanels> captions{
        "Tap the bun to put it on a plate.",
        "Tap the patty to put it on the pan.",
        "Wait until the patty is cooked.",
        "",
        "Tap the burger to serve it!",
        "Tap the coins to collect them.",
        "Here comes another customer...",
        "Tap the drink to serve it!",
        "The machine fills a new glass.",
        "Well done! Now serve everyone on your own.",
        "Food left too long on the pan burns.",
        "Tap the burnt patty to throw it away.",
        "Nobody wants this burger: tap it twice quickly.",
        "Throwing food away costs 3 coins.",
    };
    for (std::size_t i = 0; i < kInfoCaptions.size(); ++i) captions[kFirstInfoStep + i] = kInfoCaptions[i];
    for (int i = 0; i < TutorialController::kPanels; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const char* caption = captions[k] ? captions[k] : "";
        // Step 3 keeps panel 2; its panel is never shown.
        GameObject* panel = i == 3 ? ui::hidden(ui::node(overlay, "Tutorial3", {}, {1920, 1080}))
                                   : tutorialPanel(overlay, "Tutorial" + std::to_string(i), caption,
                                                   i == 5 ? kHighCaptionAt : kCaptionAt);
        tutorial->Tutorial.push_back(panel);
        // The kitchen steps let the pause button through; the info panels are closed first.
        if (i <= 13 && i != 3) liftWhileShown(panel, kPauseButtonPath, false);
    }
    auto panel = [&](int i) { return tutorial->Tutorial[static_cast<std::size_t>(i)].get(); };

    liftWhileShown(panel(0), inLevel("Supplies/Item3"));  // the burger-bun supply
    liftWhileShown(panel(1), inLevel("Supplies/Item1"));  // the patty supply
    // The pan's live copy joins panel 2 at step 2; its hand shows once the patty is cooked.
    GameObject* panHand = pointAt(panel(2), {});
    pointFromAbove(panHand, KitchenParts::kPanClockTop);  // over the clock the player waits on
    ui::hidden(panHand->find("Image"));
    standInPlate(panel(4));
    // The first customer's coin pile, lifted, under the hand that the customer shows when paid: a clear tap
    // area over the pile, over which the hand points.
    liftWhileShown(panel(5), inLevel("Background/Coins1"), false);
    GameObject* hand = ui::image(panel(5), "handB5", {}, {}, {120, 80}, {0, 0, 0, 0})->gameObject();
    auto* overPile = hand->addComponent<eng::Canvas>();
    overPile->overrideSorting = true;
    overPile->sortingOrder = TutorialLift::kOrder + 1;
    pointAt(hand, {});
    hand->addComponent<HandPointer>();
    tutorial->handB5 = ui::hidden(hand);
    standInGlass(panel(7));
    liftWhileShown(panel(8), inLevel("Drinks/Coke1"), false);
    okButton(panel(10))->onClick.bind(tutorial, "SetStep", eng::Arg{11});
    burntPan(panel(11));
    liftWhileShown(panel(11), inLevel("RecycleBin"), false);
    standInPlate(panel(12));
    closeControl(panel(13), 12, "TutorialDay2");
    for (const TutorialController::Info& info : TutorialController::infoPanels())
        closeControl(panel(info.step), info.step <= kLastFixedKeyPanel ? info.step - 1 : 0, info.key);
    return root;
}

void registerTutorialTemplate(eng::Resources& resources) {
    resources.registerTemplate("Prefab/Tutorial/Tutorial", makeTutorialTemplate);
}

}  // namespace scenes
