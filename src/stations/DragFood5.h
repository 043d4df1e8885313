// The draggable topping of restaurant 5 (salad, guacamole, chilli, yogurt).
#pragma once

#include "level/TutorialState.h"
#include "stations/LaterDragFood.h"

class DragFood5 : public LaterDragFood<DragFood5, TutorialState<5>> {};
