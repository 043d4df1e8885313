// What every restaurant's new-ingredient reveal does: the first time a player starts the level that brings in a
// station or ingredient, its button (or the two objects of the hot-dog or taco line) pops with a star effect.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

namespace eng {
class GameObject;
}

// Each restaurant's class (AnimationNewMaterial, AnimationNewMaterial1, AnimationNewMaterial3 to 7) derives from
// it through AnimationNewMaterialOf, which reads the restaurant's own station controller and food set-up. It sits
// on a station button; a button whose kind no reveal names stays idle.
class NewMaterialReveal : public eng::Component {
public:
    static constexpr float popDelay = 5.5f;  // while the goal popup leaves
    static constexpr float popTime = 0.3f;
    static constexpr eng::Vec3 popScale{1.2f, 1.2f, 1};

    // The reveal of one level: the station kind of the button that reveals it, its settings key, and whether the
    // whole hot-dog or taco line pops.
    struct Row {
        int foodId;
        std::string key;
        bool line;
    };
    // The reveal a restaurant's level brings, if any.
    static std::optional<Row> rowFor(int restaurant, int level);

    int restaurant() const { return restaurant_; }
    // The `FoodID` of the station controller on this object, or nothing without one.
    virtual std::optional<int> stationKind() const = 0;

protected:
    explicit NewMaterialReveal(int restaurant) : restaurant_(restaurant) {}
    NewMaterialReveal(const NewMaterialReveal&) = default;

    // Stores the level's key and starts the pop when this button is the one the level reveals.
    void start() override;
    // The hot-dog or taco line's two objects of the restaurant's published food set-up (null where absent).
    virtual std::pair<eng::GameObject*, eng::GameObject*> lineObjects() const = 0;

private:
    eng::Sequence reveal(bool line);
    // Pops `o` up on real time and back on scaled time, then puts a star effect on `starOn`.
    static void pop(eng::GameObject* o, eng::GameObject* starOn);

    int restaurant_;
};
