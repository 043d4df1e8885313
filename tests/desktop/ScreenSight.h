// The screen-reading player's sight: it knows where the order bubbles, plates, pans, glasses and outputs stand,
// and tells what each holds only by comparing the drawn frame with reference pictures of the sprites that can
// stand there.
#pragma once

#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "OffscreenFrame.h"
#include "dishes/DropTarget.h"
#include "support/KitchenView.h"

class GameManage;

namespace test {

class ScreenSight : public KitchenSight {
public:
    // A sprite that can show in a slot and what it means there.
    struct Look {
        std::string sprite;
        int state;  // the plate state or pan stage it stands for
        int code;   // the food code it shows, 0 for none
    };

    // The kitchen of the level being played, drawn into `frame`.
    ScreenSight(eng::Engine& engine, OffscreenFrame& frame);
    void see(KitchenView& view) override;

    // Where a distance of two pictures of one slot is small enough to be the same picture.
    static constexpr double kSame = 40;
    // Where two reference pictures differ so little that a frame's noise (a clock's edge, a flight passing) can
    // swap them.
    static constexpr double kAlike = 4;
    // Game seconds the level start takes to open the kitchen.
    static constexpr double kOpening = 1.5;

    // Pairs of sprites of different meaning that one kind of slot can show and whose pictures draw alike there
    // (within kAlike): states the player cannot tell apart.
    std::vector<std::string> alike();

private:
    struct Slot {
        std::string name;
        eng::Rect rect;  // window pixels
        Pixels empty;    // as it looked at the first look, with nothing on it
        eng::Color tint = eng::Color::white();  // the colour its pictures are drawn in
    };
    // The mean colour difference (0 to 765) of two pictures over the middle of a window rectangle.
    static double distance(const Pixels& a, const Pixels& b, const eng::Rect& r);
    // The reference picture of a sprite over a rectangle, drawn once.
    const Pixels& reference(const std::string& sprite, const eng::Rect& r, eng::Color tint = eng::Color::white());
    // The nearest look, or nullptr when the slot looks as it did empty (or, without an empty picture, when no
    // look is near).
    const Look* recognise(const Slot& slot, const std::vector<Look>& looks);
    Slot slot(const std::string& name, const eng::GameObject* o) const;
    // A station's slot with its empty picture, taken the first time it is asked for (at the first look, when
    // nothing is on any station yet).
    const Slot& emptySlot(const std::string& name, const eng::GameObject* o);
    // The sprites each slot of the kitchen can show, from the game's own recipe tables.
    void burgerLooks();
    void burritoLooks();
    // The dishes a recipe's rows make, onto the plate looks.
    void addRows(std::span<const DropTarget::Row> rows);

    void orders(KitchenView& view);
    void lines(KitchenView& view);
    void counterItems(KitchenView& view);

    eng::Engine& engine_;
    OffscreenFrame& frame_;
    GameManage& level_;
    int restaurant_;
    const Pixels* shot_ = nullptr;  // this look's frame
    bool first_ = true;
    std::map<std::tuple<std::string, int, int, int, int, std::uint32_t>, Pixels> references_;
    std::map<std::string, Slot> slots_;  // by name, with their empty pictures
    std::vector<Look> plateLooks_[2], panLooks_[2], orderLooks_;
    std::vector<eng::GameObject*> toppings_;  // the burrito kitchens' draggable toppings
};

}  // namespace test
