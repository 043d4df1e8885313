// The draggable topping of restaurant 6 (salad, guacamole, chilli, yogurt).
#pragma once

#include "hud/TutorialRes6.h"
#include "stations/LaterDragFood.h"

class DragFood6 : public LaterDragFood<DragFood6, TutorialRes6> {};
