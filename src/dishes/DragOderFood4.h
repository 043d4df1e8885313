// The serving handler of restaurant 4's plates, glasses and side slots.
#pragma once

#include "dishes/ServingHandler.h"

class DragOderFood4 : public eng::Behaviour<DragOderFood4, ServingHandler> {
public:
    DragOderFood4() : eng::Behaviour<DragOderFood4, ServingHandler>(4) {}
};
