// The draggable topping of restaurant 4 (salad, guacamole, chilli, yogurt).
#pragma once

#include "level/TutorialState.h"
#include "stations/LaterDragFood.h"

class DragFood4 : public LaterDragFood<DragFood4, TutorialState<4>> {};
