// The draggable topping of restaurant 6 (salad, guacamole, chilli, yogurt).
#pragma once

#include "level/TutorialState.h"
#include "stations/LaterDragFood.h"

class DragFood6 : public LaterDragFood<DragFood6, TutorialState<6>> {};
