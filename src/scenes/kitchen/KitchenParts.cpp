// The shared kitchen pieces and rows, laid out on the 1920x1080 canvas.
#include "scenes/kitchen/KitchenParts.h"

#include <array>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "level/GameManage.h"
#include "scenes/LevelPalette.h"
#include "scenes/Ui.h"
#include "scenes/kitchen/KitchenServing.h"
#include "stations/Fried.h"

namespace scenes {

namespace {

using eng::GameObject;
using eng::Vec2;

using namespace palette;

// Smaller than the 150x100 station, so the rim of the pan or plate shows around the food.
constexpr Vec2 kFoodSize{120, 80};
// The cook clocks: big enough to read their stage colour and fill at a glance.
constexpr Vec2 kMachineClock{84, 84}, kGlassClock{64, 64};
// The three machines share this spot, so no more than one should be visible at a time.
constexpr Vec2 kDrinkMachineAt{780, -180};
constexpr float kGlassY = -240;

// Stations are 150 wide, so a step of 170 leaves a gap of 20. From -700 the three columns stand at
// -700, -530 and -360.
float column(int i, float first) { return first + 170.0f * static_cast<float>(i); }

GameObject* station(GameObject* parent, std::string name, Vec2 at, const char* emptyLook) {
    return ui::hidden(ui::image(parent, std::move(name), emptyLook, at, KitchenParts::kStationSize)->gameObject());
}

// Starts without a sprite, centred on its parent. The whole object is hidden, so whoever sets a
// sprite must also activate it.
eng::Image* hiddenPicture(GameObject* parent, std::string_view name, Vec2 size) {
    eng::Image* image = ui::image(parent, std::string(name), {}, {}, size);
    ui::hidden(image->gameObject());
    return image;
}

}  // namespace

// Fills the manager's lists by appending, so it must run once per kitchen. Serving is added after
// the rows, when the manager already holds the stations, and further dressing such as
// addBurritoStations has to follow this call.
void KitchenParts::build(const KitchenLook& look) {
    room();
    pans(look.roundFood, look.squareFood);
    plates(look.firstDish, look.secondDish);
    drinkMachines();
    sides(look.sideMachine);
    supplies();
    recycleBin();
    addServing(m_);
}

// The two bands meet at y -60 and cover the canvas height: the wall runs from 540 down to -60, the
// floor from there to -540.
void KitchenParts::room() {
    ui::image(rooms_.kitchen, "Wall", {}, {0, 240}, {1920, 600}, kWall);
    ui::image(rooms_.kitchen, "Floor", {}, {0, -300}, {1920, 480}, kFloor);
}

// Each pass adds one entry to all six lists, which keeps pan, clock and food of a station at the
// same index. Code elsewhere relies on that, so an entry must not be skipped in one list alone.
void KitchenParts::pans(std::string_view roundFood, std::string_view squareFood) {
    for (int i = 0; i < kStationsPerLine; ++i) {
        const std::string n = std::to_string(i + 1);
        Pan round = pan(rooms_.pans, "btnPan" + n, {column(i, kFirstRoundPanAt.x), kFirstRoundPanAt.y}, roundFood);
        m_.Round_Pan.push_back(round.object);
        m_.Clock_Round.push_back(round.clock);
        m_.Meat.push_back(round.food);
        Pan square =
            pan(rooms_.pans, "btnPanSquare" + n, {column(i, kFirstSquarePanAt.x), kFirstSquarePanAt.y}, squareFood);
        m_.Square_Pan.push_back(square.object);
        m_.Clock_Square.push_back(square.clock);
        m_.Sausage.push_back(square.food);
    }
}

// A slot is the position in the list, not the number in the name: "btnDish4" is slot 1 of the
// second line.
void KitchenParts::plates(std::string_view firstDish, std::string_view secondDish) {
    for (int i = 0; i < kStationsPerLine; ++i) {
        Plate first = plate(rooms_.plates, "btnDish" + std::to_string(2 * i + 1),
                            {column(i, kFirstPlateAt.x), kFirstPlateAt.y}, firstDish);
        m_.ListDish_Bugger.push_back(first.object);
        m_.Bugger.push_back(first.dish);
        Plate second =
            plate(rooms_.plates, "btnDish" + std::to_string(2 * i + 2),
                  {column(i, kFirstSecondLinePlateAt.x), kFirstSecondLinePlateAt.y}, secondDish);
        m_.ListDish_Hotdog.push_back(second.object);
        m_.Hotdog.push_back(second.dish);
    }
}

void KitchenParts::drinkMachines() {
    // Holds the addresses of the manager's references, so the loop can assign the machine of level
    // k + 1 through entry k.
    const std::array<eng::Ref<GameObject>*, 3> machines{&m_.Coke1, &m_.Coke2, &m_.Coke3};
    // The glasses' x on the canvas, by drink level.
    const std::array<std::array<float, 3>, 3> glassX{{{780}, {720, 840}, {680, 780, 880}}};
    for (int level = 1; level <= 3; ++level) {
        const auto k = static_cast<std::size_t>(level - 1);
        eng::Image* picture =
            ui::image(rooms_.drinks, "Coke" + std::to_string(level), {}, kDrinkMachineAt, {240, 260});
        ui::drawn(picture, "Kitchen/drink_machine");
        GameObject* machine = picture->gameObject();
        // The level start shows the machine of the drink level.
        if (level > 1) ui::hidden(machine);
        *machines[k] = machine;
        // Level k reads the first k entries of its row; the shorter rows are padded with zeros
        // that this bound never reaches. Canvas positions become offsets from the machine: at
        // level 2, 720 and 840 turn into -60 and 60, and y -240 into -60.
        for (int g = 0; g < level; ++g) {
            Glass made = glass(machine, {glassX[k][static_cast<std::size_t>(g)] - kDrinkMachineAt.x,
                                         kGlassY - kDrinkMachineAt.y});
            // The glass object itself is kept for level 1 alone. Glasses of the higher levels are
            // reached as the parents of their clocks.
            if (level == 1) {
                m_.Soda = made.object;
                m_.ClockCoke = made.clock;
            }
            if (level == 2) m_.ClockCokeUp1.push_back(made.clock);
            if (level == 3) m_.ClockCokeUp2.push_back(made.clock);
        }
    }
}

void KitchenParts::sides(std::string_view machineArt) {
    eng::Image* fryer = ui::drawn(ui::image(rooms_.sides, "Machine", {}, {480, -250}, {200, 160}), machineArt);
    m_.Item9 = fryer;
    // Must stay a direct child of the machine, because the burrito kitchens find the machine as
    // this clock's parent.
    m_.ClockMachine = clock(fryer->gameObject(), {0, 110}, kMachineClock);
    // The smoke the fryer shows while it runs.
    GameObject* inner = ui::node(fryer->gameObject(), "Machine", {}, {200, 160});
    ui::hidden(ui::image(inner, "cookingSmoke", {}, {0, 100}, {120, 120}, kSmoke)->gameObject());
    // The outputs stand at x 400, 480 and 560, centred over the machine, and are appended in index
    // order, so list position and Fried index agree.
    for (int i = 0; i < 3; ++i)
        m_.Fried.push_back(sideOutput(rooms_.sides, i, {400.0f + 80.0f * static_cast<float>(i), -120}));
}

void KitchenParts::supplies() {
    // The null entry holds Item9's place, so the loop skips it without shifting the columns: Item8
    // stands at 450 and Item10 at 810, with 630 left empty.
    const std::array<eng::Ref<eng::Image>*, 10> items{&m_.Item1, &m_.Item2, &m_.Item3, &m_.Item4, &m_.Item5,
                                                      &m_.Item6, &m_.Item7, &m_.Item8, nullptr, &m_.Item10};
    for (int i = 0; i < 10; ++i) {
        // Item9 is the side machine's own picture.
        if (!items[static_cast<std::size_t>(i)]) continue;
        *items[static_cast<std::size_t>(i)] =
            supply(rooms_.supplies, "Item" + std::to_string(i + 1), {-810.0f + 180.0f * static_cast<float>(i), -470});
    }
}

// The room object serves as the bin itself, so the picture goes straight onto it. The Animator
// gets no rules here; the station code adds them.
void KitchenParts::recycleBin() {
    ui::drawn(rooms_.recycleBin->addComponent<eng::Image>(), "Kitchen/bin");
    rooms_.recycleBin->addComponent<eng::Animator>();
    m_.RecycleBin = rooms_.recycleBin;
}

KitchenParts::Pan KitchenParts::pan(GameObject* parent, std::string name, Vec2 at, std::string_view food) {
    GameObject* o = station(parent, std::move(name), at, kEmptyPan);
    // Braces evaluate left to right, so the clock becomes a child before the food picture. That is
    // why placeOnPan later moves it to the end of the siblings.
    return {o, clock(o, {0, kPanClockY}, kPanClock), hiddenPicture(o, food, kFoodSize)};
}

KitchenParts::Plate KitchenParts::plate(GameObject* parent, std::string name, Vec2 at, std::string_view dish) {
    GameObject* o = station(parent, std::move(name), at, kEmptyPlate);
    return {o, hiddenPicture(o, dish, kFoodSize)};
}

// The glass isn't hidden, so it shows as soon as its machine does. Its clock is centred 30 above
// the rim: 140 / 2 + 30 = 100.
KitchenParts::Glass KitchenParts::glass(GameObject* machine, Vec2 at) {
    GameObject* o = ui::image(machine, "Coke", {}, at, kGlassSize, kGlass)->gameObject();
    ui::drawn(ui::image(o, "Glass", {}, {}, kGlassSize), "Kitchen/glass");
    return {o, clock(o, {0, kGlassSize.y / 2 + 30}, kGlassClock)};
}

GameObject* KitchenParts::sideOutput(GameObject* parent, int index, Vec2 at) {
    eng::Image* portion = ui::image(parent, "Fried" + std::to_string(index), {}, at, {70, 90}, kTray);
    // Switches off the picture but leaves the object active, unlike the hidden stations, so an
    // empty output keeps its place and its Fried component.
    portion->setEnabled(false);
    portion->gameObject()->addComponent<::Fried>()->index = index;
    return portion->gameObject();
}

eng::Image* KitchenParts::supply(GameObject* parent, std::string name, Vec2 at) {
    return ui::image(parent, std::move(name), {}, at, {150, 110});
}

// A bare node without a picture. dressClock later builds the faces from this size, the inner dial
// at 0.8 of it, so a 74 wide pan clock gets a dial of 59.2.
GameObject* KitchenParts::clock(GameObject* parent, Vec2 at, Vec2 size) {
    return ui::hidden(ui::node(parent, "Clock", at, size));
}

}  // namespace scenes
