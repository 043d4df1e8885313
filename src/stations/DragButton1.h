// The station controller of restaurant 2 and its goal-rule flags.
#pragma once

#include "level/TutorialState.h"
#include "stations/BurritoStationOf.h"

class DragButton1 : public BurritoStationOf<DragButton1, TutorialState<2>, 2> {};
