// Gives a restaurant's reveal class its restaurant, its station controller class and its food set-up class.
#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "hud/NewMaterialReveal.h"
#include "stations/BurritoFoodManage.h"
#include "stations/FoodManage.h"

namespace reveal_lines {

// The two objects a line reveal pops: the hot-dog line of restaurant 1, the taco line of restaurants 2 to 7.
inline std::pair<eng::GameObject*, eng::GameObject*> of(const FoodManage& f) {
    return {f._hotdog1.get(), f.hotdog2.get()};
}
inline std::pair<eng::GameObject*, eng::GameObject*> of(const BurritoFoodManage& f) {
    return {f.taco.get(), f.meat.get()};
}

}  // namespace reveal_lines

template <class Self, int Restaurant, class Station, class FoodSetup>
class AnimationNewMaterialOf : public eng::Behaviour<Self, NewMaterialReveal> {
public:
    AnimationNewMaterialOf() : eng::Behaviour<Self, NewMaterialReveal>(Restaurant) {}

    std::optional<int> stationKind() const override {
        const Station* station = this->gameObject()->template getComponent<Station>();
        if (!station) return std::nullopt;
        return static_cast<int>(station->FoodID);
    }

protected:
    std::pair<eng::GameObject*, eng::GameObject*> lineObjects() const override {
        const FoodSetup* setup = FoodSetup::instance.get();
        if (!setup) return {nullptr, nullptr};
        return reveal_lines::of(*setup);
    }
};
