// What the station controllers of every kitchen share: the level controller, the set-up that runs on every
// activation (the drink clocks on a drink counter, the sale price of a sold kind) and the ignored pointer exit.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

class GameManage;

// Each restaurant's class (DragButton, and the later kitchens' ones) derives from it, names its restaurant and
// says what its kind is.
class StationController : public eng::Component, public eng::PointerDownHandler, public eng::PointerExitHandler {
public:
    std::string path;                                   // the database the last price came from (not read)
    std::map<std::string, int, std::less<>> StateCoke;  // not read
    int Price = 0;                                      // the last sale price read
    eng::Ref<GameManage> _manage;

    GameManage* Manage();
    void onPointerExit(const eng::PointerEvent&) override {}
    // On the drink counter: starts the drink clocks of the drink machine level with the drink time.
    void CokeUpgrade();

    int restaurant() const { return restaurant_; }

protected:
    explicit StationController(int restaurant) : restaurant_(restaurant) {}
    StationController(const StationController&) = default;

    void onEnable() override;
    // The kind as its number in the class's kind list, and whether it is the class's drink counter.
    virtual int kindNumber() const = 0;
    virtual bool isDrinkCounter() const = 0;

private:
    int restaurant_;
};
