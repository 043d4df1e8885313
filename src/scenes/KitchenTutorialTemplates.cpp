// The step panels of the kitchen tutorials of restaurants 2 to 7: caption, pointer, and what each step lets through.
#include "scenes/KitchenTutorialTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "dishes/DishComponents.h"
#include "dishes/ServingHandler.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "hud/KitchenTutorialPlan.h"
#include "hud/TutorialRes2.h"
#include "hud/TutorialRes3.h"
#include "hud/TutorialRes4.h"
#include "hud/TutorialRes5.h"
#include "hud/TutorialRes6.h"
#include "hud/TutorialRes7.h"
#include "scenes/TutorialLift.h"
#include "scenes/TutorialPanel.h"
#include "scenes/Ui.h"
#include "scenes/kitchen/KitchenParts.h"
#include "stations/StationKit.h"

namespace scenes {

namespace {

using eng::GameObject;
using eng::Vec2;
using Kitchen = KitchenParts;

// The panels sort over the level (order 0) and under what they lift (TutorialLift::kOrder).
constexpr int kPanelOrder = 5;
// Captions stand on the counter, between the kitchen and the customers with their orders.
constexpr Vec2 kCaptionAt{0, -5};

// What a step lets through, as paths below the level controller.
namespace at {
constexpr const char* kBurritoPlates = "Supplies/btnDish2Supply";
constexpr const char* kTacoPlates = "Supplies/Item2/btnDishSupply";  // stands on the taco meat supply
constexpr const char* kBurrito = "Supplies/Item5";
constexpr const char* kCheese = "Supplies/Item1";
constexpr const char* kChilli = "Supplies/Item7";
constexpr const char* kTacoMeat = "Supplies/Item2";
constexpr const char* kSalad = "Supplies/btnSalad";
constexpr const char* kDraggedShell = "Supplies/btnTaco";
constexpr const char* kPressedShell = "Supplies/Item6";
constexpr const char* kFirstPlate = "Plates/btnDish1";
constexpr const char* kFirstTacoPlate = "Plates/btnDish2";
constexpr const char* kFirstSquarePan = "Pans/btnPanSquare1";
}  // namespace at

// Something on a panel beyond its caption and lifts.
enum class Extra {
    None,
    PanHand,         // a hand over the step's pan copy, hidden until a later step shows it
    ShownPanHand,    // the same hand, shown from the start
    ServeBurrito,    // the stand-in for the first burrito plate, served to end day 1
    ServeTaco,       // the stand-in for the first taco plate, served to end day 2
};

struct Panel {
    const char* caption;
    const char* lift;        // the element the hand points at, or nullptr
    const char* alsoLift;    // a second element let through (the plate a topping is dropped on), or nullptr
    Extra extra = Extra::None;
};

// Restaurant 2: the burrito cooks in three stages, the taco shell is dragged onto the meat.
const std::array<Panel, 17> kRestaurant2{{
    {"Tap the plates to lay a burrito plate.", at::kBurritoPlates, nullptr},
    {"Tap the burrito to put it on the pan.", at::kBurrito, nullptr},
    {"The burrito is cooking. Wait for the clock.", nullptr, nullptr},
    {"Tap the cheese to add it to the burrito.", at::kCheese, nullptr},
    {"The cheese is melting. Wait for the clock.", nullptr, nullptr},
    {"Tap the chilli to add it to the burrito.", at::kChilli, nullptr},
    {"Wait for the chilli, then tap the pan.", nullptr, nullptr, Extra::PanHand},
    {"", nullptr, nullptr},
    {"Drag the salad onto the burrito.", at::kSalad, at::kFirstPlate},
    {"Tap the burrito to serve it.", nullptr, nullptr, Extra::ServeBurrito},
    {"Tap the plates to lay a taco plate.", at::kTacoPlates, nullptr},
    {"Tap the meat to put it on the pan.", at::kTacoMeat, nullptr},
    {"The meat is cooking. Wait for the clock.", nullptr, nullptr},
    {"Tap the pan to put the meat on the plate.", at::kFirstSquarePan, nullptr},
    {"Drag the taco shell onto the meat.", at::kDraggedShell, at::kFirstTacoPlate},
    {"", nullptr, nullptr},
    {"Tap the taco to serve it.", nullptr, nullptr, Extra::ServeTaco},
}};

// Restaurants 3 to 7: the shell is tapped onto the plate first; the cheese goes on the plate (3, 4) or on the pan.
std::array<Panel, 14> laterPanels(const RestaurantProfile& p) {
    const bool cheeseOnPlate = p.flow == KitchenFlow::CheeseOnPlate;
    return {{
        {"Tap the plates to lay a burrito plate.", at::kBurritoPlates, nullptr},
        {"Tap the burrito to put it on the pan.", at::kBurrito, nullptr},
        {"The burrito is cooking. Wait for the clock.", nullptr, nullptr},
        {cheeseOnPlate ? "Tap the cheese to put it on the plate." : "Tap the cheese to add it to the burrito.",
         at::kCheese, nullptr},
        cheeseOnPlate ? Panel{"Tap the pan to put the burrito on the cheese.", nullptr, nullptr, Extra::ShownPanHand}
                      : Panel{"The cheese is melting. When it is done, tap the pan.", nullptr, nullptr, Extra::PanHand},
        {"", nullptr, nullptr},
        {"Drag the salad onto the burrito.", at::kSalad, at::kFirstPlate},
        {"Tap the burrito to serve it.", nullptr, nullptr, Extra::ServeBurrito},
        {"Tap the plates to lay a taco plate.", at::kTacoPlates, nullptr},
        {"Tap the taco shell to put it on the plate.", at::kPressedShell, nullptr},
        {"Tap the meat to put it on the pan.", at::kTacoMeat, nullptr},
        {"The meat is cooking. When it is done, tap the pan.", nullptr, nullptr, Extra::PanHand},
        {"", nullptr, nullptr},
        {"Tap the taco to serve it.", nullptr, nullptr, Extra::ServeTaco},
    }};
}

std::string level(const char* path) { return std::string("Canvas/GameController/") + path; }

// The hand "hand" with its picture "hand/Image", which carries the ring; hidden until its step shows it.
void panHand(GameObject* panel, Vec2 pan, bool shown) {
    GameObject* hand = pointAt(panel, pan);
    GameObject* picture = hand->find("Image");
    if (GameObject* ring = hand->find("Circle")) ring->setParent(picture, false);
    picture->setActive(shown);
}

// A serving plate of the restaurant standing in for the level's first plate of a line; the tutorial gives it
// its food code when its step shows.
void standIn(GameObject* panel, const RestaurantProfile& p, bool taco) {
    const Vec2 where = taco ? Kitchen::kFirstSecondLinePlateAt : Kitchen::kFirstPlateAt;
    const Kitchen::Plate plate = Kitchen::plate(panel, taco ? "btnDish2" : "btnDish1", where, taco ? "Taco" : "Burrito");
    plate.object->setActive(true);
    const GameSetting::Restaurant* fields = GameSetting::restaurant(p.number);
    using L = GameSetting::LevelField;
    const int upgrade = fields ? fields->level(taco ? L::TacoUp : L::BurritoUp) : 1;
    ui::drawn(plate.dish, StationKit::art(p.artFolder, upgrade, taco ? "/taco_1" : "/burrito_2"));
    plate.dish->gameObject()->setActive(true);
    ServingHandler* serving = DishComponents::addServingHandler(*plate.object, p.number);
    // It stands for slot 0 of its line: serving it empties that slot's registry entry.
    serving->_listFoodOrder = taco ? ServingHandler::ListFood::TacoOrder : ServingHandler::ListFood::BurritoOrder;
    serving->PanMeatID = serving->PanSucsageID = 0;
    pointAt(panel, where);
}

GameObject* buildPanel(GameObject* overlay, int i, const Panel& s, const RestaurantProfile& p, Vec2 panAt) {
    GameObject* panel = tutorialPanel(overlay, "Tutorial" + std::to_string(i), s.caption, kCaptionAt);
    auto* canvas = panel->addComponent<eng::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kPanelOrder;
    liftWhileShown(panel, kPauseButtonPath, false);
    if (s.lift) liftWhileShown(panel, level(s.lift));
    if (s.alsoLift) liftWhileShown(panel, level(s.alsoLift), false);
    switch (s.extra) {
    case Extra::PanHand: panHand(panel, panAt, false); break;
    case Extra::ShownPanHand: panHand(panel, panAt, true); break;
    case Extra::ServeBurrito: standIn(panel, p, false); break;
    case Extra::ServeTaco: standIn(panel, p, true); break;
    case Extra::None: break;
    }
    return panel;
}

template <class Tutorial>
std::unique_ptr<GameObject> overlay(int restaurant) {
    const RestaurantProfile& p = *RestaurantProfile::of(restaurant);
    const KitchenTutorialPlan& plan = *KitchenTutorialPlan::of(restaurant);
    auto root = GameObject::make("TutorialRes" + std::to_string(restaurant));
    root->transform().size = {1920, 1080};
    root->transform().stretch = true;
    auto* tutorial = root->addComponent<Tutorial>();
    tutorial->starAnim = ui::hidden(ui::image(root.get(), "starAnim", "Tutorial/star", {}, {120, 120}, {1, 1, 1, 0.8f})
                                        ->gameObject());
    if (auto* star = tutorial->starAnim->template getComponent<eng::Image>()) star->raycastTarget = false;

    // Where the pan a step copies stands: the first round pan on day 1, the first square pan on day 2.
    const Vec2 squarePanAt =
        plan.squarePanCopyMoved ? Vec2{plan.squarePanCopyAt.x, plan.squarePanCopyAt.y} : Kitchen::kFirstSquarePanAt;
    const std::vector<Panel> panels = restaurant == 2 ? std::vector<Panel>(kRestaurant2.begin(), kRestaurant2.end())
                                                      : [&p] {
                                                            const auto later = laterPanels(p);
                                                            return std::vector<Panel>(later.begin(), later.end());
                                                        }();
    const int dayTwo = plan.dayTwoStep;
    for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
        const Vec2 panAt = i < dayTwo ? Kitchen::kFirstRoundPanAt : squarePanAt;
        tutorial->Tutorial.push_back(buildPanel(root.get(), i, panels[static_cast<std::size_t>(i)], p, panAt));
    }
    return root;
}

}  // namespace

std::unique_ptr<GameObject> makeKitchenTutorialTemplate(int restaurant) {
    switch (restaurant) {
    case 2: return overlay<TutorialRes2>(2);
    case 3: return overlay<TutorialRes3>(3);
    case 4: return overlay<TutorialRes4>(4);
    case 5: return overlay<TutorialRes5>(5);
    case 6: return overlay<TutorialRes6>(6);
    case 7: return overlay<TutorialRes7>(7);
    default: return nullptr;
    }
}

void registerKitchenTutorialTemplates(eng::Resources& resources) {
    for (int r = 2; r <= RestaurantProfile::count; ++r)
        resources.registerTemplate("Prefab/Tutorial/TutorialRes" + std::to_string(r),
                                   [r] { return makeKitchenTutorialTemplate(r); });
}

}  // namespace scenes
