// The station controller of restaurant 6 and its goal-rule flags.
#pragma once

#include "hud/TutorialRes6.h"
#include "stations/BurritoStationOf.h"

class DragButton6 : public BurritoStationOf<DragButton6, TutorialRes6, 6> {};
