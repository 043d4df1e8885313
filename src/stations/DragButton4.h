// The station controller of restaurant 4 and its goal-rule flags.
#pragma once

#include "level/TutorialState.h"
#include "stations/BurritoStationOf.h"

class DragButton4 : public BurritoStationOf<DragButton4, TutorialState<4>, 4> {};
