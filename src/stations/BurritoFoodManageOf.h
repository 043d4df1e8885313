// Gives a restaurant's food set-up class its restaurant and its own published instance.
#pragma once

#include "engine/Behaviour.h"
#include "stations/BurritoFoodManage.h"

template <class Self, int Restaurant>
class BurritoFoodManageOf : public eng::Behaviour<Self, BurritoFoodManage> {
public:
    static inline eng::Ref<Self> instance;

    BurritoFoodManageOf() : eng::Behaviour<Self, BurritoFoodManage>(Restaurant) {}

protected:
    void publish() override { instance = static_cast<Self*>(this); }
};
