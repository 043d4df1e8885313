// The draggable topping of restaurant 3 (salad, guacamole, chilli, yogurt).
#pragma once

#include "hud/TutorialRes3.h"
#include "stations/LaterDragFood.h"

class DragFood3 : public LaterDragFood<DragFood3, TutorialRes3> {};
