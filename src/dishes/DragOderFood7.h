// The serving handler of restaurant 7's plates, glasses and side slots.
#pragma once

#include "dishes/ServingHandler.h"

class DragOderFood7 : public eng::Behaviour<DragOderFood7, ServingHandler> {
public:
    DragOderFood7() : eng::Behaviour<DragOderFood7, ServingHandler>(7) {}
};
