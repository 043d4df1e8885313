// The serving handler on every plate, glass and side slot: the food code it holds and the tap that serves it.
#pragma once

#include <string_view>
#include <vector>

#include "dishes/ServingCode.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

class GameManage;
class PlayerController;
struct RestaurantProfile;

// One implementation for the seven restaurants; each restaurant's class (DragOderFood, DragOderFood1,
// DragOderFood3 to DragOderFood7) derives from it, names its restaurant and brings its tutorial's moves.
class ServingHandler : public ServingCode, public eng::PointerDownHandler {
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

    // Two taps on an unwanted plate within this many seconds throw its dish away.
    static constexpr float kDiscardWindow = 0.5f;

    ListFood _listFoodOrder = ListFood::BurgerOrder;
    // idFood, the food code of the item on the station, is the ServingCode's.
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

    // A tap at a screen point: serves the item to the customer who wants it, or arms or performs a discard.
    void onPointerDown(const eng::PointerEvent& e) override;
    void Tap(eng::Vec2 screen);

    // Payment of one served item and of a completed order, by the level's goal type.
    void CaculatorCoins();
    void CaculatorHeart();
    void CaculatorGameEnd();
    // The combo popup at customer g, standing where g stands.
    void CallCombo(eng::GameObject* g, int number);

protected:
    explicit ServingHandler(int restaurant) : restaurant_(restaurant) {}
    ServingHandler(const ServingHandler&) = default;

    void start() override { _listObjet.clear(); }
    void update() override;

    // The restaurant's tutorial: whether it runs, and its move after a serve.
    virtual bool tutorialRuns() const = 0;
    virtual void tutorialServed() = 0;
    // A second quick tap on a plate nobody wants; false when nothing was thrown away and the tap stays silent.
    virtual bool discardPlate();
    // Empties the plate of the first (or second) line: code, dish state, dish picture; then the bin opens.
    void throwPlateAway(bool firstLine);

private:
    void collectCandidates();
    PlayerController* chooseCustomer();
    void sendFlight(PlayerController& to, eng::Vec2 screen);
    void clearStation();
    void refillGlass(eng::GameObject& glass);
    void comboStep(eng::GameObject* customer);
    const RestaurantProfile& profile() const;

    int restaurant_;
    float min = 0;  // best waiting time found by the current choice
    int idCus = 0;  // index in _listObjet of the chosen customer
    float timeTap = 0;
};
