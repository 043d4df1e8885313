// The serving handler of restaurant 2's plates, glasses and side slots.
#pragma once

#include "dishes/ServingHandler.h"

class DragOderFood1 : public eng::Behaviour<DragOderFood1, ServingHandler> {
public:
    DragOderFood1() : eng::Behaviour<DragOderFood1, ServingHandler>(2) {}
};
