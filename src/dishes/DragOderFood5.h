// The serving handler of restaurant 5's plates, glasses and side slots.
#pragma once

#include "dishes/ServingHandler.h"

class DragOderFood5 : public eng::Behaviour<DragOderFood5, ServingHandler> {
public:
    DragOderFood5() : eng::Behaviour<DragOderFood5, ServingHandler>(5) {}
};
