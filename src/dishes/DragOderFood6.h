// The serving handler of restaurant 6's plates, glasses and side slots.
#pragma once

#include "dishes/ServingHandler.h"

class DragOderFood6 : public eng::Behaviour<DragOderFood6, ServingHandler> {
public:
    DragOderFood6() : eng::Behaviour<DragOderFood6, ServingHandler>(6) {}
};
