// The level controller's first ten children, which the loading overlay hides: what the kitchens are built into.
#pragma once

namespace eng {
class GameObject;
}

namespace scenes {

struct KitchenRooms {
    eng::GameObject* kitchen;     // wall and floor
    eng::GameObject* pans;        // round pans "btnPan1..3", square pans "btnPanSquare1..3"
    eng::GameObject* plates;      // "btnDish1/3/5" first line, "btnDish2/4/6" second line
    eng::GameObject* drinks;      // the drink machines "Coke1..3", each holding its glasses "Coke"
    eng::GameObject* sides;       // the fryer or nacho machine "Machine" and its outputs "Fried0..2"
    eng::GameObject* supplies;    // what the player presses or drags to cook and to top
    eng::GameObject* recycleBin;  // "RecycleBin"
    eng::GameObject* background;  // the counter, its doors, slots and coin piles, and the customers
    eng::GameObject* closed;      // the closed sign
    eng::GameObject* effects;     // room for kitchen effects
};

}  // namespace scenes
