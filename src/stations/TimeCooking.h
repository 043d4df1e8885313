// The cook clock of restaurant 1: patties and sausages that cook and burn, drinks that fill, the fryer's fries.
#pragma once

#include <string_view>

#include "engine/Ref.h"
#include "stations/CookClock.h"

class DragButton;

class TimeCooking : public eng::Behaviour<TimeCooking, CookClock> {
public:
    enum class FoodOption { Meat, Sucsage, Coke, Machine };

    FoodOption _foodOption = FoodOption::Meat;
    eng::Ref<DragButton> _clickButton;

    // The station controller on this clock's object or its nearest ancestor (its pan or the fryer).
    DragButton* ClickButton();

    // Seconds a cooked patty or sausage waits before it burns; the half-cooking-time boost leaves it.
    static constexpr float kBurnWindow = 7;
    // The hiss that loops over a burnt patty or sausage.
    static constexpr std::string_view kPattyBurn = "Music/meat_burn";
    static constexpr std::string_view kSausageBurn = "Music/hotdog_burn";

protected:
    void expire() override;
    int* servingCode(eng::GameObject* on) const override;

private:
    void panPhaseEnded();
    void burnFood(DragButton& pan, bool patty);
};
