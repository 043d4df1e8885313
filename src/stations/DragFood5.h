// The draggable topping of restaurant 5 (salad, guacamole, chilli, yogurt).
#pragma once

#include "hud/TutorialRes5.h"
#include "stations/LaterDragFood.h"

class DragFood5 : public LaterDragFood<DragFood5, TutorialRes5> {};
