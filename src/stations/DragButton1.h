// The station controller of restaurant 2 and its goal-rule flags.
#pragma once

#include "hud/TutorialRes2.h"
#include "stations/BurritoStationOf.h"

class DragButton1 : public BurritoStationOf<DragButton1, TutorialRes2, 2> {};
