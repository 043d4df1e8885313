// The gameplay scene: the level controller's object with the kitchen and the counter among its first ten
// children (the loading overlay hides those), and the popups and result screens after them.
#include "scenes/GameplayScene.h"

#include <array>
#include <string>

#include "core/BackgroudMusic.h"
#include "core/RestaurantProfile.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "level/GameManage.h"
#include "level/ListOrder.h"
#include "scenes/CounterTemplate.h"
#include "scenes/ImmortalTemplate.h"
#include "scenes/LevelHud.h"
#include "scenes/LevelPalette.h"
#include "scenes/Ui.h"
#include "scenes/kitchen/Kitchens.h"

namespace scenes {

namespace {

using eng::GameObject;
using eng::Vec2;

using namespace palette;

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

GameObject* room(GameObject* level, std::string name, Vec2 at = {}, Vec2 size = {1920, 1080}) {
    return ui::node(level, std::move(name), at, size);
}

// The ten containers, in the order the loading overlay counts them.
KitchenRooms buildRooms(GameObject* level) {
    KitchenRooms r{};
    r.kitchen = room(level, "Kitchen");
    r.pans = room(level, "Pans");
    r.plates = room(level, "Plates");
    r.drinks = room(level, "Drinks");
    r.sides = room(level, "Sides");
    r.supplies = room(level, "Supplies");
    r.recycleBin = room(level, "RecycleBin", {-880, -180}, {120, 160});
    r.background = room(level, "Background", {0, 100}, {1920, 600});
    // The sign the door shows once the last customer has come in.
    r.closed = ui::hidden(ui::image(level, "Closed", {}, {830, 330}, {200, 100}, kStop)->gameObject());
    ui::text(r.closed, "Text", "Closed", 44, {0, 0}, {200, 100}, ui::kPaper);
    r.effects = room(level, "Effects");
    return r;
}

// Customers walk in from the two spawn points, just outside the counter zone (local x between -700 and 700 of
// the customers' parent), to the four counter slots inside it. Each slot shows its coin pile on the counter.
// Customers are put first among the background's children, so the counter and the doors hide their legs and
// their way in.
void buildCounter(GameManage& m, GameObject* background, int restaurant) {
    ui::image(background, "Counter", {}, {0, -100}, {1920, 120}, kCounter);
    ui::image(background, "CounterTop", {}, {0, -45}, {1920, 16}, kCounterTop);
    ui::image(background, "DoorLeft", {}, {-830, 55}, {260, 250}, kDoor);
    ui::image(background, "DoorRight", {}, {830, 55}, {260, 250}, kDoor);
    m.Spawnpoints.push_back(ui::node(background, "Spawnpoint1", {-kSpawnX, kSlotY}, {10, 10}));
    m.Spawnpoints.push_back(ui::node(background, "Spawnpoint2", {kSpawnX, kSlotY}, {10, 10}));

    std::array<GameObject*, 4> piles{};
    for (int i = 0; i < 4; ++i) {
        const float x = kSlotSpacing * (static_cast<float>(i) - 1.5f);
        GameObject* slot = ui::node(background, "ListOrder" + std::to_string(i + 1), {x, kSlotY}, {200, 300});
        auto* lo = slot->addComponent<ListOrder>();
        GameObject* pile = ui::hidden(ui::node(background, "Coins" + std::to_string(i + 1), {x, -90}, {120, 80}));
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

}  // namespace

void buildGameplayScene(eng::Scene& scene, int restaurant) {
    const RestaurantProfile* profile = RestaurantProfile::of(restaurant);
    if (!profile) profile = RestaurantProfile::of(RestaurantProfile::count);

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
    const KitchenRooms rooms = buildRooms(level);
    buildKitchen(*m, rooms, *profile);
    m->Background = rooms.background;
    buildCounter(*m, rooms.background, restaurant);
    m->closed = rooms.closed;

    // Popups and result screens: never among the first ten children. The food set-up adds the kitchen tutorial
    // over them all from its template.
    buildLevelHud(*m, level);

    canvas->createChild("Firework");
    ui::popupsOverControls(canvas);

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
