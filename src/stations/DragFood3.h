// The draggable topping of restaurant 3 (salad, guacamole, chilli, yogurt).
#pragma once

#include "level/TutorialState.h"
#include "stations/LaterDragFood.h"

class DragFood3 : public LaterDragFood<DragFood3, TutorialState<3>> {};
