// The station controller of restaurant 1: supplies, pans, fryer, drink counter and topping buttons.
#pragma once

#include <string_view>

#include "level/GoalRuleFlags.h"
#include "stations/BurgerFunction.h"
#include "stations/StationController.h"

class DragButton : public eng::Behaviour<DragButton, StationController>, public GoalRuleFlags<1> {
public:
    // What the object is, and so what a press does.
    using Function = BurgerFunction;

    bool MeatCompletel = false;   // this round pan's patty is cooked and waiting
    bool SucsageComplete = false;  // this square pan's sausage is cooked and waiting
    bool burn = false;            // this pan's food is burnt and waits for the bin
    int PanSucsageID = 0;         // index of this square pan
    int PanMeatID = 0;            // index of this round pan
    Function FoodID = Function::FoodOder;

    DragButton() : eng::Behaviour<DragButton, StationController>(1) {}

    void onPointerDown(const eng::PointerEvent& e) override;
    // What a press does, by kind.
    void press();
    // Starts the fryer.
    void ClickPotato();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

protected:
    int kindNumber() const override { return static_cast<int>(FoodID); }
    bool isDrinkCounter() const override { return FoodID == Function::Coke; }

private:
    void startPan(bool round);
    void placeBun(bool burger);
    void roundPanPressed();
    void squarePanPressed();
    void potatoPressed();
};
