// What the station controllers of restaurants 2 to 7 do: one implementation of their three burrito kitchens.
#pragma once

#include <string>
#include <string_view>

#include "stations/StationController.h"
#include "stations/StationFunction.h"
#include "stations/StationTutorial.h"

class GameManage;
struct RestaurantProfile;

namespace eng {
class GameObject;
class Image;
}  // namespace eng

// Each restaurant's class (DragButton1, DragButton3 to DragButton7) derives from it through BurritoStationOf,
// which gives it its restaurant, its own goal-rule flags and its own tutorial. The restaurant's kitchen flow
// decides how a burrito cooks: three pan stages (base, cheese, chilli) in restaurant 2, one stage and cheese
// laid on the plate in restaurants 3 and 4, two pan stages (base, cheese) in restaurants 5 to 7.
class BurritoStation : public StationController {
public:
    using Function = StationFunction;

    // A burrito plate holding cheese, waiting for its burrito (restaurants 3 and 4).
    static constexpr int kCheeseOnPlate = 999999;
    // The taco-meat-on-a-plate code of restaurant 2 (the shell dragged on makes it a taco).
    static constexpr int kTacoMeatCode = 1997;

    bool MeatCompletel = false;     // this square pan's taco meat is cooked and waiting
    bool BurritoComplete = false;   // this round pan's burrito has ended its first stage
    bool CheeseComplete = false;    // ... its cheese stage
    bool ChilliComplete = false;    // ... its chilli stage (restaurant 2)
    bool burn = false;              // this pan's food is burnt and waits for the bin
    int PanSucsageID = 0;           // index of this square pan
    int PanMeatID = 0;              // index of this round pan
    Function FoodID = Function::FoodOder;
    const RestaurantProfile& profile() const;
    // How many cook stages a burrito has on this kitchen's round pan: 3, 1 or 2.
    int burritoStages() const;
    // How many of the burrito's stages on this pan have ended, counting from the first.
    int stagesDone() const;

    // The class's goal-rule flags and tutorial.
    virtual bool& burntFlag() = 0;
    virtual bool& binFlag() = 0;
    virtual StationTutorial tutorial() const = 0;

    void onPointerDown(const eng::PointerEvent& e) override;
    // What a press does, by kind.
    void press();
    // Starts the nacho machine.
    void ClickPotato();

protected:
    explicit BurritoStation(int restaurant) : StationController(restaurant) {}
    BurritoStation(const BurritoStation&) = default;

    int kindNumber() const override { return static_cast<int>(FoodID); }
    bool isDrinkCounter() const override { return FoodID == Function::Coke; }

private:
    bool startPan(bool round);
    void addPanStage(int stage);
    void cheesePressed();
    void tacoShellPressed();
    void roundPanPressed();
    void squarePanPressed();
    bool foodOntoPlate(GameManage& m, bool round, int from, int to, const std::string& sprite, int code);
    void placePlate(bool burrito);
    void plateSupplyTutorial() const;
    void nachoPressed();
    void binPan(bool round);
    std::string base(std::string_view item) const;
    std::string upgraded(int level, std::string_view item) const;
};
