// The station controller of restaurant 4 and its goal-rule flags.
#pragma once

#include "hud/TutorialRes4.h"
#include "stations/BurritoStationOf.h"

class DragButton4 : public BurritoStationOf<DragButton4, TutorialRes4, 4> {};
