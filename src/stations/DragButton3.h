// The station controller of restaurant 3 and its goal-rule flags.
#pragma once

#include "hud/TutorialRes3.h"
#include "stations/BurritoStationOf.h"

class DragButton3 : public BurritoStationOf<DragButton3, TutorialRes3, 3> {};
