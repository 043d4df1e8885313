// The drop target on every plate: a topping released over the plate turns its dish into the recipe's next dish.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

class GameManage;

// One implementation for the seven restaurants; each restaurant's class (DropFood, DropFood1, DropFood3 to
// DropFood7) derives from it and brings its recipe.
class DropTarget : public eng::Component, public eng::DropHandler {
public:
    enum class Line { First, Second };  // burger or burrito plates; hot dog or taco plates
    enum class Sound { TapFood, Tomato, Cheese, Salad };

    // One recipe row: the topping (by the dragged button's name) turns the dish at state `from` on a plate of
    // `line` into `to`, with its food code and picture.
    struct Row {
        std::string_view topping;
        Line line;
        int from;
        int to;
        int code;
        std::string_view picture;  // after the art folder and the line's upgrade level
        Sound sound;
        int artRestaurant = 0;     // the restaurant whose art folder and levels name the picture; 0 = this one
        bool secondFood = false;   // applies only while the level has a second main (FoodID2 1 or more)
    };

    std::string nameDish;  // the plate's object name, taken when the component starts
    eng::Ref<GameManage> _manage;

    // The level controller of the scene (the object tagged "GameController"), looked up once.
    GameManage* Manage();

    void onDrop(const eng::PointerEvent& e) override;
    // The topping of that name released over this plate; false when no row applies and nothing changed.
    bool Drop(std::string_view topping);

    // Applies the first row of `rows` for the topping and line whose source is slot `slot`'s dish state.
    bool apply(std::string_view topping, Line line, int slot, std::span<const Row> rows);

    // The restaurant (1 to 7) whose kitchen this drop target belongs to.
    int restaurant() const { return restaurant_; }

protected:
    explicit DropTarget(int restaurant) : restaurant_(restaurant) {}
    DropTarget(const DropTarget&) = default;

    void start() override;
    // The plate's line and slot from its name ("btnDish1" first line slot 0, "btnDish2" second line slot 0, ...).
    static bool plateOf(std::string_view name, Line& line, int& slot);
    // The restaurant's recipe rows.
    virtual std::span<const Row> recipe() const = 0;
    // The recipe applied to slot `slot` of the line, then the restaurant's tutorial told of the drop.
    bool dropOn(std::string_view topping, Line line, int slot);
    // After every drop on one of the six plates, whether or not it changed the dish: the tutorial's move.
    virtual void dropped(std::string_view /*topping*/, Line /*line*/, bool /*applied*/) {}

private:
    int restaurant_;
};
