// The draggable topping of restaurant 7 (salad, guacamole, chilli, yogurt).
#pragma once

#include "level/TutorialState.h"
#include "stations/LaterDragFood.h"

class DragFood7 : public LaterDragFood<DragFood7, TutorialState<7>> {};
