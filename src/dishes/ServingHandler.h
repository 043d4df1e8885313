// The serving handler on every plate, glass and side slot: the food code it holds and the tap that serves it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

class GameManage;
class PlayerController;

// One implementation for the seven restaurants; each restaurant's class (DragOderFood, DragOderFood1,
// DragOderFood3 to DragOderFood7) derives from it and names its restaurant.
class ServingHandler : public eng::Component, public eng::PointerDownHandler {
public:
    // The kind of station the handler sits on; restaurants 2 to 7 call the same values by their own names.
    enum class ListFood {
        BurgerOrder = 0,
        BurritoOrder = 0,  // plate of the first main
        HotdogOrder = 1,
        TacoOrder = 1,  // plate of the second main
        Coke = 2,       // glass
        Fried = 3,
        Nacho = 3,  // side slot
    };

    ListFood _listFoodOrder = ListFood::BurgerOrder;
    int idFood = 0;        // food code of the item on the station; 0 = nothing to serve
    int PanSucsageID = 0;  // slot of a second-main plate ("Hotdog" + slot)
    int PanMeatID = 0;     // slot of a first-main plate ("Bugger" + slot)
    std::vector<eng::Ref<eng::GameObject>> _listObjet;  // the candidates of the current tap
    eng::Ref<GameManage> _manage;
    int PriceFood = 0;  // sale price of the item being served

    // The restaurant (1 to 7) whose kitchen this handler belongs to.
    int restaurant() const { return restaurant_; }
    // The level controller of the scene (the object tagged "GameController"), looked up once.
    GameManage* Manage();
    // Seconds since the last arming tap.
    float tapWindow() const { return timeTap; }

    void onPointerDown(const eng::PointerEvent& e) override;

protected:
    explicit ServingHandler(int restaurant) : restaurant_(restaurant) {}
    ServingHandler(const ServingHandler&) = default;

private:
    int restaurant_;
    float min = 0;   // best waiting time found by the current choice
    int idCus = 0;   // index in _listObjet of the chosen customer
    float timeTap = 0;
};
