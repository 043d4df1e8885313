// The station controller of restaurant 1: supplies, pans, fryer, drink counter and topping buttons.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "stations/StationRuleFlags.h"

class GameManage;

class DragButton : public eng::Behaviour<DragButton>,
                   public StationRuleFlags<DragButton>,
                   public eng::PointerDownHandler,
                   public eng::PointerExitHandler {
public:
    // What the object is, and so what a press does.
    enum class Function {
        Lectuce,     // topping buttons (dragged, never pressed)
        Tomato,
        TuongCa,
        Sausage,     // sausage supply: a sausage on the first free square pan
        Chesse,
        Meat,        // patty supply: a patty on the first free round pan
        Bun1,        // burger-bun supply
        Bun2,        // hot-dog-bun supply
        FoodOder,
        PanSucsage,  // a square pan
        PanMeat,     // a round pan
        Potato,      // potato supply: starts the fryer
        Coke,        // drink counter: starts the drink clocks when it activates
        Machine,     // the fryer
    };

    std::string path;             // the database the last price came from (not read)
    bool MeatCompletel = false;   // this round pan's patty is cooked and waiting
    bool SucsageComplete = false;  // this square pan's sausage is cooked and waiting
    bool burn = false;            // this pan's food is burnt and waits for the bin
    int PanSucsageID = 0;         // index of this square pan
    int PanMeatID = 0;            // index of this round pan
    std::map<std::string, int, std::less<>> StateCoke;  // not read
    Function FoodID = Function::FoodOder;
    int Price = 0;                // the last sale price read
    eng::Ref<GameManage> _manage;

    GameManage* Manage();

    void onPointerDown(const eng::PointerEvent& e) override;
    void onPointerExit(const eng::PointerEvent&) override {}
    // What a press does, by kind.
    void press();
    // Starts the fryer.
    void ClickPotato();
    // Starts the drink clocks of the drink machine level, on the drink counter only.
    void CokeUpgrade();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

protected:
    // The set-up: drink clocks and the kind's sale price.
    void onEnable() override;

private:
    void startPan(bool round);
    void placeBun(bool burger);
    void roundPanPressed();
    void squarePanPressed();
    void potatoPressed();
};
