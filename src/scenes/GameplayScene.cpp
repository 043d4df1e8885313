// The gameplay scene: the level controller's object with the kitchen and the counter among its first ten
// children (the loading overlay hides those), and the popups and result screens after them.
#include "scenes/GameplayScene.h"

#include <array>
#include <string>

#include "core/BackgroudMusic.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "hud/Congratualation.h"
#include "hud/GameLost.h"
#include "hud/GameWin.h"
#include "hud/GoalPopup.h"
#include "hud/NeedBuyCus.h"
#include "hud/PauseGameControll.h"
#include "hud/TopBar.h"
#include "hud/TutorialController.h"
#include "hud/TutorialRes2.h"
#include "hud/TutorialRes3.h"
#include "hud/TutorialRes4.h"
#include "hud/TutorialRes5.h"
#include "hud/TutorialRes6.h"
#include "hud/TutorialRes7.h"
#include "level/CoinsEffect.h"
#include "level/GameManage.h"
#include "level/ListOrder.h"
#include "scenes/CounterTemplate.h"
#include "scenes/ImmortalTemplate.h"

namespace scenes {

namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

constexpr int kStationsPerLine = 3;  // the most pans or plates an upgrade level gives a line

// The kitchen's colours, for the pictures that have no art of their own.
constexpr eng::Color kWall{0.93f, 0.86f, 0.74f, 1};
constexpr eng::Color kFloor{0.60f, 0.66f, 0.72f, 1};
constexpr eng::Color kCounter{0.56f, 0.36f, 0.22f, 1};
constexpr eng::Color kCounterTop{0.72f, 0.50f, 0.32f, 1};
constexpr eng::Color kDoor{0.42f, 0.27f, 0.17f, 1};
constexpr eng::Color kPan{0.24f, 0.25f, 0.28f, 1};
constexpr eng::Color kPlate{0.97f, 0.96f, 0.92f, 1};
constexpr eng::Color kTray{0.93f, 0.80f, 0.52f, 1};
constexpr eng::Color kGlass{0.78f, 0.90f, 1.0f, 0.55f};
constexpr eng::Color kBarBack{0.16f, 0.17f, 0.22f, 1};
constexpr eng::Color kTopBar{0.10f, 0.12f, 0.18f, 0.88f};
constexpr eng::Color kPopup{0.98f, 0.95f, 0.88f, 1};
constexpr eng::Color kGo{0.30f, 0.70f, 0.36f, 1};
constexpr eng::Color kStop{0.82f, 0.28f, 0.24f, 1};

// Counter slots, in the customers' parent's space: customers stand at kSlotY behind the counter and walk in
// from just beyond the outer slots, behind the doors at the counter's ends.
constexpr float kSlotY = 50;
constexpr float kSlotSpacing = 280;
constexpr float kSpawnX = 800;

// The customer templates, registered by path with the other templates.
std::vector<eng::Prefab> customerTemplates(const eng::Resources& resources) {
    std::vector<eng::Prefab> found;
    for (int i = 1;; ++i) {
        const eng::Prefab* p = resources.findTemplate("Prefab/Customer" + std::to_string(i));
        if (!p) break;
        found.push_back(*p);
    }
    return found;
}

GameObject* node(GameObject* parent, std::string name, Vec3 at = {}, Vec2 size = {100, 100}, bool shown = true) {
    GameObject* o = parent->createChild(std::move(name));
    o->transform().localPosition = at;
    o->transform().size = size;
    o->setActive(shown);
    return o;
}

eng::Image* picture(GameObject* parent, std::string name, Vec3 at, Vec2 size, bool shown = true) {
    return node(parent, std::move(name), at, size, shown)->addComponent<eng::Image>();
}

eng::Image* painted(eng::Image* image, eng::Color color) {
    image->color = color;
    return image;
}

eng::Image* drawn(eng::Image* image, std::string_view sprite) {
    image->sprite = eng::Engine::get().resources().sprite(sprite);
    return image;
}

eng::Text* label(GameObject* parent, std::string name, Vec3 at, std::string text = {}) {
    auto* t = node(parent, std::move(name), at, {200, 60})->addComponent<eng::Text>();
    t->text = std::move(text);
    t->alignment = eng::TextAlignment::MiddleCenter;
    t->fontSize = 36;
    return t;
}

// A shown button with a picture, bound to one operation of a component.
GameObject* button(GameObject* parent, std::string name, Vec3 at, Vec2 size, eng::Component* target,
                   std::string method, eng::Color color = kGo) {
    GameObject* o = node(parent, std::move(name), at, size);
    o->addComponent<eng::Image>()->color = color;
    o->addComponent<eng::Button>()->onClick.bind(target, std::move(method));
    return o;
}

// A popup panel that fills the screen and starts hidden.
GameObject* panel(GameObject* parent, std::string name) {
    GameObject* o = node(parent, std::move(name), {}, {1920, 1080}, false);
    o->addComponent<eng::Image>()->color = {0, 0, 0, 0.6f};
    return o;
}

void buildKitchen(GameManage& m, GameObject* kitchen, int restaurant) {
    painted(picture(kitchen, "Wall", {0, 240, 0}, {1920, 600}), kWall);
    painted(picture(kitchen, "Floor", {0, -300, 0}, {1920, 480}), kFloor);
    std::array<eng::Ref<eng::Image>*, 10> items{&m.Item1, &m.Item2, &m.Item3, &m.Item4, &m.Item5,
                                               &m.Item6, &m.Item7, &m.Item8, &m.Item9, &m.Item10};
    for (int i = 0; i < 10; ++i)
        *items[static_cast<std::size_t>(i)] =
            picture(kitchen, "Item" + std::to_string(i + 1), {-810.0f + 180.0f * static_cast<float>(i), -470, 0},
                    {150, 110});

    // The drink machine as it looks at levels 1 to 3; the level start shows one of them.
    GameObject* machine = node(kitchen, "DrinkMachine", {780, -180, 0}, {240, 260});
    m.Coke1 = node(machine, "Coke1", {}, {240, 260}, restaurant == 1);
    m.Coke2 = node(machine, "Coke2", {}, {240, 260}, false);
    m.Coke3 = node(machine, "Coke3", {}, {240, 260}, false);
    for (auto* c : {&m.Coke1, &m.Coke2, &m.Coke3}) drawn((*c)->addComponent<eng::Image>(), "Kitchen/drink_machine");
}

void buildPans(GameManage& m, GameObject* pans, int restaurant) {
    const std::string food1 = restaurant == 1 ? "Meat" : "Burrito";
    const std::string food2 = restaurant == 1 ? "Sausage" : "Taco";
    for (int i = 0; i < kStationsPerLine; ++i) {
        const float x = -700.0f + 170.0f * static_cast<float>(i);
        GameObject* round = node(pans, "btnPan" + std::to_string(i + 1), {x, -260, 0}, {150, 100}, false);
        round->addComponent<eng::Image>()->color = kPan;
        m.Round_Pan.push_back(round);
        m.Clock_Round.push_back(node(round, "Clock", {0, 70, 0}, {60, 60}, false));
        m.Meat.push_back(picture(round, food1, {}, {120, 80}, false));

        GameObject* square = node(pans, "btnPanSquare" + std::to_string(i + 1), {x, -140, 0}, {150, 100}, false);
        square->addComponent<eng::Image>()->color = kPan;
        m.Square_Pan.push_back(square);
        m.Clock_Square.push_back(node(square, "Clock", {0, 70, 0}, {60, 60}, false));
        m.Sausage.push_back(picture(square, food2, {}, {120, 80}, false));
    }
}

void buildPlates(GameManage& m, GameObject* plates, int restaurant) {
    const std::string dish1 = restaurant == 1 ? "Burger" : "Burrito";
    const std::string dish2 = restaurant == 1 ? "Hotdog" : "Taco";
    for (int i = 0; i < kStationsPerLine; ++i) {
        const float x = -120.0f + 170.0f * static_cast<float>(i);
        GameObject* first = node(plates, "btnDish" + std::to_string(i + 1), {x, -260, 0}, {150, 100}, false);
        first->addComponent<eng::Image>()->color = kPlate;
        m.ListDish_Bugger.push_back(first);
        m.Bugger.push_back(picture(first, dish1, {}, {120, 80}, false));

        GameObject* second = node(plates, "btnDish" + std::to_string(i + 4), {x, -140, 0}, {150, 100}, false);
        second->addComponent<eng::Image>()->color = kPlate;
        m.ListDish_Hotdog.push_back(second);
        m.Hotdog.push_back(picture(second, dish2, {}, {120, 80}, false));
    }
}

// The glasses keep their clocks outside the machine pictures, so a machine picture that is hidden never
// hides a running drink clock.
void buildDrinks(GameManage& m, GameObject* drinks) {
    auto glass = [&](std::string name, Vec3 at) {
        GameObject* g = node(drinks, std::move(name), at, {70, 110}, false);
        g->addComponent<eng::Image>()->color = kGlass;
        drawn(picture(g, "Glass", {}, {70, 110}), "Kitchen/glass");
        return g;
    };
    m.Soda = glass("Soda", {780, -240, 0});
    m.ClockCoke = node(m.Soda.get(), "Clock", {0, 80, 0}, {50, 50}, false);
    for (int i = 0; i < 2; ++i) {
        GameObject* g = glass("SodaUp1_" + std::to_string(i + 1), {720.0f + 120.0f * static_cast<float>(i), -240, 0});
        m.ClockCokeUp1.push_back(node(g, "Clock", {0, 80, 0}, {50, 50}, false));
    }
    for (int i = 0; i < 3; ++i) {
        GameObject* g = glass("SodaUp2_" + std::to_string(i + 1), {680.0f + 100.0f * static_cast<float>(i), -240, 0});
        m.ClockCokeUp2.push_back(node(g, "Clock", {0, 80, 0}, {50, 50}, false));
    }
}

void buildSides(GameManage& m, GameObject* sides, int restaurant) {
    GameObject* fryer = node(sides, "Machine", {480, -250, 0}, {200, 160});
    drawn(fryer->addComponent<eng::Image>(), restaurant == 1 ? "Kitchen/fries_machine" : "Kitchen/nacho_machine");
    m.ClockMachine = node(fryer, "Clock", {0, 110, 0}, {60, 60}, false);
    for (int i = 0; i < 3; ++i) {
        GameObject* out = node(sides, "Fried" + std::to_string(i), {400.0f + 80.0f * static_cast<float>(i), -120, 0},
                               {70, 90});
        out->addComponent<eng::Image>()->color = kTray;
        m.Fried.push_back(out);
    }
}

// Customers walk in from the two spawn points, just outside the counter zone (local x between -700 and 700 of
// the customers' parent), to the four counter slots inside it. Each slot shows its coin pile on the counter.
// Customers are put first among the background's children, so the counter and the doors hide their legs and
// their way in.
void buildCounter(GameManage& m, GameObject* background, int restaurant) {
    painted(picture(background, "Counter", {0, -100, 0}, {1920, 120}), kCounter);
    painted(picture(background, "CounterTop", {0, -45, 0}, {1920, 16}), kCounterTop);
    painted(picture(background, "DoorLeft", {-830, 55, 0}, {260, 250}), kDoor);
    painted(picture(background, "DoorRight", {830, 55, 0}, {260, 250}), kDoor);
    m.Spawnpoints.push_back(node(background, "Spawnpoint1", {-kSpawnX, kSlotY, 0}, {10, 10}));
    m.Spawnpoints.push_back(node(background, "Spawnpoint2", {kSpawnX, kSlotY, 0}, {10, 10}));

    std::array<GameObject*, 4> piles{};
    for (int i = 0; i < 4; ++i) {
        const float x = kSlotSpacing * (static_cast<float>(i) - 1.5f);
        GameObject* slot = node(background, "ListOrder" + std::to_string(i + 1), {x, kSlotY, 0}, {200, 300});
        auto* lo = slot->addComponent<ListOrder>();
        GameObject* pile = node(background, "Coins" + std::to_string(i + 1), {x, -90, 0}, {120, 80}, false);
        fitCoinPile(pile, i, nullptr);
        lo->Coins = pile;
        m.ListOrders.push_back(slot);
        piles[static_cast<std::size_t>(i)] = pile;
    }
    // The restaurant-1 tutorial's hand collects coins[3] while its first customer takes slot 0.
    if (restaurant == 1) {
        m.coins = {piles[1], piles[2], piles[3], piles[0]};
    } else {
        m.coins = {piles[0], piles[1], piles[2], piles[3]};
    }
}

// A progress bar: its dark back, then the fill the top bar drains or fills.
eng::Image* progressBar(GameObject* parent, std::string name, Vec3 at, Vec2 size, eng::Color fill) {
    painted(picture(parent, name + "Back", at, {size.x + 8, size.y + 8}), kBarBack);
    return painted(picture(parent, std::move(name), at, size), fill);
}

void buildTopBar(GameManage& m, GameObject* parent) {
    GameObject* barObject = node(parent, "TopBar", {0, 490, 0}, {1920, 100});
    painted(picture(barObject, "Panel", {}, {1920, 100}), kTopBar);
    auto* bar = barObject->addComponent<TopBar>();
    bar->txtCoins = label(barObject, "txtCoins", {-600, 15, 0});
    bar->imgCoin = progressBar(barObject, "imgCoin", {-600, -25, 0}, {300, 20}, {1.0f, 0.78f, 0.20f, 1});
    bar->imgStar1 = drawn(picture(barObject, "imgStar1", {-690, -25, 0}, {34, 34}), "StarEmpty");
    bar->imgStar2 = drawn(picture(barObject, "imgStar2", {-645, -25, 0}, {34, 34}), "StarEmpty");
    bar->imgStar3 = drawn(picture(barObject, "imgStar3", {-450, -25, 0}, {34, 34}), "StarEmpty");
    bar->IconCus = node(barObject, "IconCus", {0, 0, 0}, {300, 100});
    bar->txtCUS_NUM = label(bar->IconCus.get(), "txtCUS_NUM", {0, 15, 0});
    bar->imgNumberCustomer =
        progressBar(bar->IconCus.get(), "imgNumberCustomer", {0, -25, 0}, {260, 20}, {0.40f, 0.80f, 0.40f, 1});
    bar->IconTimer = node(barObject, "IconTimer", {300, 0, 0}, {300, 100});
    bar->txtTimer = label(bar->IconTimer.get(), "txtTimer", {0, 15, 0});
    bar->imgTimeProccess =
        progressBar(bar->IconTimer.get(), "imgTimeProccess", {0, -25, 0}, {260, 20}, {0.35f, 0.65f, 0.95f, 1});
    bar->pasueButton = button(barObject, "btnPause", {880, 0, 0}, {90, 90}, &m, "PauseGame");
    drawn(bar->pasueButton->getComponent<eng::Image>(), "Icon/pause");
    bar->goldPopup = m.goldPopup;
    bar->misson = m._gameMission;
}

void buildOffer(GameManage& m, GameObject* offer, const char* buyMethod) {
    auto* n = offer->addComponent<NeedBuyCus>();
    n->GameLost = m._gameLose;
    n->txtGem = label(offer, "txtSpoon", {0, 60, 0});
    button(offer, "btnBuy", {150, -200, 0}, {240, 100}, &m, buyMethod);
    button(offer, "btnClose", {-150, -200, 0}, {240, 100}, n, "Quit", kStop);
}

void buildTutorial(GameManage& m, GameObject* parent, int restaurant) {
    GameObject* overlay = node(parent, "Tutorial", {}, {1920, 1080});
    std::vector<eng::Ref<GameObject>> panels;
    for (int i = 0; i < 26; ++i) panels.push_back(node(overlay, "Tutorial" + std::to_string(i), {}, {1920, 1080}, false));
    switch (restaurant) {
    case 1: {
        auto* t = overlay->addComponent<TutorialController>();
        t->Tutorial = panels;
        // Over the pile of the first counter slot, which the first tutorial customer takes.
        const Vec3 pile = m.coins[3]->transform().localPosition;
        t->handB5 = node(overlay, "handB5", {pile.x, pile.y + 100, 0}, {80, 80}, false);
        fitTutorialHand(t->handB5.get());
        break;
    }
    case 2: overlay->addComponent<TutorialRes2>()->Tutorial = panels; break;
    case 3: overlay->addComponent<TutorialRes3>()->Tutorial = panels; break;
    case 4: overlay->addComponent<TutorialRes4>()->Tutorial = panels; break;
    case 5: overlay->addComponent<TutorialRes5>()->Tutorial = panels; break;
    case 6: overlay->addComponent<TutorialRes6>()->Tutorial = panels; break;
    default: overlay->addComponent<TutorialRes7>()->Tutorial = panels; break;
    }
}

}  // namespace

void buildGameplayScene(eng::Scene& scene, int restaurant) {
    GameObject* camera = scene.createRoot("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<eng::Camera>();

    GameObject* canvas = scene.createRoot("Canvas");
    canvas->addComponent<eng::Canvas>();
    canvas->transform().size = {1920, 1080};

    GameObject* level = canvas->createChild("GameController");
    level->setTag("GameController");
    level->transform().size = {1920, 1080};
    auto* m = level->addComponent<GameManage>();
    m->Restaurant_NR = restaurant;

    // The first ten children: what the loading overlay hides.
    buildKitchen(*m, node(level, "Kitchen", {}, {1920, 1080}), restaurant);
    buildPans(*m, node(level, "Pans", {}, {1920, 1080}), restaurant);
    buildPlates(*m, node(level, "Plates", {}, {1920, 1080}), restaurant);
    buildDrinks(*m, node(level, "Drinks", {}, {1920, 1080}));
    buildSides(*m, node(level, "Sides", {}, {1920, 1080}), restaurant);
    node(level, "Supplies", {}, {1920, 1080});
    GameObject* bin = node(level, "RecycleBin", {-880, -180, 0}, {120, 160});
    drawn(bin->addComponent<eng::Image>(), "Kitchen/bin");
    bin->addComponent<eng::Animator>();
    m->RecycleBin = bin;
    GameObject* background = node(level, "Background", {0, 100, 0}, {1920, 600});
    m->Background = background;
    buildCounter(*m, background, restaurant);
    m->closed = node(level, "Closed", {830, 330, 0}, {200, 100}, false);
    m->closed->addComponent<eng::Image>()->color = kStop;
    GameObject* effects = node(level, "Effects", {}, {1920, 1080});

    // Popups and result screens: never among the first ten children.
    m->goldPopup = node(level, "GoalPopup", {}, {900, 600});
    m->goldPopup->addComponent<eng::Image>()->color = kPopup;
    m->goldPopup->addComponent<GoalPopup>();

    m->_gameMission = panel(level, "MissionPanel");
    GameObject* missionCount = node(level, "MissionDone", {820, 380, 0}, {60, 60});
    m->_textMissionDone = missionCount->addComponent<eng::Text>();
    m->_textMissionDone->fontSize = 32;
    buildTopBar(*m, level);
    // Collected coins fly to the top bar.
    for (auto& pile : m->coins)
        if (auto* coins = pile->getComponent<CoinsEffect>()) coins->Topbar = level->find("TopBar");
    addCupCakeButton(level, {-880, -340, 0});

    m->popupPause = panel(level, "PopupPause");
    m->popupPause->addComponent<PauseGameControll>();
    drawn(button(m->popupPause.get(), "ButtonSound", {-150, 0, 0}, {120, 120}, m, "toggleMusic")
              ->getComponent<eng::Image>(),
          "Icon/sound");
    button(m->popupPause.get(), "btnContinue", {150, 0, 0}, {240, 100}, m->popupPause->getComponent<PauseGameControll>(),
           "ContinusGame");

    m->_gameLose = panel(level, "GameLost");
    m->_gameLose->addComponent<GameLost>();
    m->_CusBuy = panel(level, "NeedBuyCus");
    buildOffer(*m, m->_CusBuy.get(), "NeedCusbuy");
    m->_CusBuyTime = panel(level, "NeedBuyTime");
    buildOffer(*m, m->_CusBuyTime.get(), "NeedTimeBuy");

    m->_gameWin = panel(level, "GameWin");
    auto* won = m->_gameWin->addComponent<GameWin>();
    m->_gameWin->addComponent<eng::AudioSource>();
    won->btnGreat = button(m->_gameWin.get(), "btnGreat", {0, -300, 0}, {300, 110}, m, "GameWin");

    buildTutorial(*m, level, restaurant);
    (void)effects;

    canvas->createChild("Firework");

    // The scene's music (its track follows the scene's name) and the mixer holder, which lifts the won
    // screen's mute again at every level start.
    GameObject* music = scene.createRoot("BackgroudMusic");
    auto* source = music->addComponent<eng::AudioSource>();
    source->setLoop(true);
    music->addComponent<BackgroudMusic>()->audioSouce = source;
    m->backgroundMusic = music;
    scene.addRoot(makeImmortalTemplate());

    m->Player = customerTemplates(eng::Engine::get().resources());
}

}  // namespace scenes
