// The draggable topping of restaurant 4 (salad, guacamole, chilli, yogurt).
#pragma once

#include "hud/TutorialRes4.h"
#include "stations/LaterDragFood.h"

class DragFood4 : public LaterDragFood<DragFood4, TutorialRes4> {};
