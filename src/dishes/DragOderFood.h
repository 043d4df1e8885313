// The serving handler of restaurant 1's plates, glasses and side slots.
#pragma once

#include "dishes/ServingHandler.h"

class DragOderFood : public eng::Behaviour<DragOderFood, ServingHandler> {
public:
    DragOderFood() : eng::Behaviour<DragOderFood, ServingHandler>(1) {}
};
