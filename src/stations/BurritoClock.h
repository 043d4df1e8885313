// What the cook clocks of restaurants 2 to 7 do: burrito stages, taco meat, tea and nachos, and their burns.
#pragma once

#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "stations/CookClock.h"
#include "stations/StationTutorial.h"

class BurritoStation;
struct RestaurantProfile;

// Each restaurant's class (TimeCooking1, TimeCooking3 to TimeCooking7) derives from it through BurritoClockOf,
// which gives it its restaurant, its station class and its tutorial.
class BurritoClock : public CookClock {
public:
    enum class FoodOption { Burrito, Meat, Coke, Machine, MachineNacho };

    FoodOption _foodOption = FoodOption::Burrito;
    int idClock = 0;  // the round pan of a burrito clock
    eng::Ref<BurritoStation> _clickButton;

    // The restaurant's station controller on this clock's object or its nearest ancestor (its pan or machine).
    BurritoStation* ClickButton();
    int restaurant() const { return restaurant_; }

    // A copied pan's clock ends the stages of the copy's station, not the original's.
    void remapRefs(eng::RefRemap& r) override {
        CookClock::remapRefs(r);
        r(_clickButton);
    }

protected:
    explicit BurritoClock(int restaurant) : restaurant_(restaurant) {}
    BurritoClock(const BurritoClock&) = default;

    void expire() override;
    int* servingCode(eng::GameObject* on) const override;
    virtual BurritoStation* findStation() const = 0;
    virtual StationTutorial tutorial() const = 0;

private:
    const RestaurantProfile& profile() const;
    void meatPhaseEnded(BurritoStation& pan);
    void burritoPhaseEnded(BurritoStation& pan);
    void burnFood(BurritoStation& pan, const char* food, const std::string& picture);

    int restaurant_;
};
