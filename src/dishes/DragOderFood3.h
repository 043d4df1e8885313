// The serving handler of restaurant 3's plates, glasses and side slots.
#pragma once

#include "dishes/ServingHandler.h"

class DragOderFood3 : public eng::Behaviour<DragOderFood3, ServingHandler> {
public:
    DragOderFood3() : eng::Behaviour<DragOderFood3, ServingHandler>(3) {}
};
