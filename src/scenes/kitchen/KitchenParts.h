// The pieces every kitchen is built from (pans, plates, glasses, side outputs, supplies) and their standard rows.
#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "scenes/kitchen/KitchenLook.h"
#include "scenes/kitchen/KitchenRooms.h"

class GameManage;

namespace eng {
class Image;
}

namespace scenes {

class KitchenParts {
public:
    static constexpr int kStationsPerLine = 3;  // the most pans or plates an upgrade level gives a line
    // Where the first station of each line stands in its room (the rooms cover the canvas); the others follow
    // to its right.
    static constexpr eng::Vec2 kFirstRoundPanAt{-700, -260}, kFirstSquarePanAt{-700, -140};
    static constexpr eng::Vec2 kFirstPlateAt{-120, -260}, kFirstSecondLinePlateAt{-120, -140};
    // A pan's and a plate's station: its size and the pictures of an empty pan and an empty plate.
    static constexpr eng::Vec2 kStationSize{150, 100};
    // A pan's cook clock: its size, where its centre stands above the pan's, and how far above the pan it reaches.
    static constexpr eng::Vec2 kPanClock{74, 74};
    static constexpr float kPanClockY = 70;
    static constexpr float kPanClockTop = kPanClockY + kPanClock.y / 2;
    static constexpr const char* kEmptyPan = "Kitchen/pan";
    static constexpr const char* kEmptyPlate = "Kitchen/plate";
    // A drink machine's glass, big enough to tell a full one from an empty one.
    static constexpr eng::Vec2 kGlassSize{96, 140};

    KitchenParts(GameManage& manage, const KitchenRooms& rooms) : m_(manage), rooms_(rooms) {}

    // The standard kitchen in the look of one flow: all the rows below.
    void build(const KitchenLook& look);

    void room();
    // Round pans "btnPan1..3" and square pans "btnPanSquare1..3", hidden until the level start opens them.
    void pans(std::string_view roundFood, std::string_view squareFood);
    // First line "btnDish1", "btnDish3", "btnDish5" (slots 0 to 2), second line "btnDish2", "btnDish4", "btnDish6".
    void plates(std::string_view firstDish, std::string_view secondDish);
    // "Coke1".."Coke3", the machine of drink level k holding its k glasses, so the machine shown is the one
    // whose glasses refill.
    void drinkMachines();
    // The fryer or nacho machine "Machine" (its picture is Item9) and the outputs "Fried0..2".
    void sides(std::string_view machineArt);
    // The supply row, whose pictures Item1..Item10 (but Item9) show the upgrade levels.
    void supplies();
    void recycleBin();

    struct Pan {
        eng::GameObject* object;
        eng::GameObject* clock;
        eng::Image* food;
    };
    struct Plate {
        eng::GameObject* object;
        eng::Image* dish;
    };
    struct Glass {
        eng::GameObject* object;
        eng::GameObject* clock;
    };
    // A hidden pan with a hidden clock and a hidden food picture.
    static Pan pan(eng::GameObject* parent, std::string name, eng::Vec2 at, std::string_view food);
    // A hidden plate with a hidden dish picture.
    static Plate plate(eng::GameObject* parent, std::string name, eng::Vec2 at, std::string_view dish);
    // A glass "Coke" with its empty-glass picture "Glass" and a hidden clock "Clock".
    static Glass glass(eng::GameObject* machine, eng::Vec2 at);
    // The side output "Fried" + index, its portion picture off while it is empty.
    static eng::GameObject* sideOutput(eng::GameObject* parent, int index, eng::Vec2 at);
    // A supply's picture.
    static eng::Image* supply(eng::GameObject* parent, std::string name, eng::Vec2 at);
    // A hidden cook clock.
    static eng::GameObject* clock(eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size);

private:
    GameManage& m_;
    KitchenRooms rooms_;
};

}  // namespace scenes
